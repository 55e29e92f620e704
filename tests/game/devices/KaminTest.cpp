/*
 * Builds a stove on the host and follows two things on it: the burn time kept in its Kamin object
 * and the outlet point that stacked extensions move. Tests set or feed the timer, let time run and
 * read back logs, flame and timer. Extend parents an extension to the piece under it but always
 * reports it to the stove. The last test takes burn time and outlet through a save record onto a
 * second stove.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/core/Transform.hpp"
#include "game/building/EntitiesManager.hpp"
#include "game/building/pieces/KaminExpandBaseBuilding.hpp"
#include "game/devices/kamin/KaminBaseBuilding.hpp"
#include "game/devices/kamin/KaminInteractionObject.hpp"
#include "game/saveload/generated/BuildingRecords.hpp"
#include "tests/game/devices/DeviceUses.hpp"

namespace devices_test {
namespace {

using Torvane::Building::Kamin;
using Torvane::Building::KaminBaseBuilding;
using Torvane::Building::KaminExpandBaseBuilding;

// A stove built on the host.
class KaminTest : public DevicesRoomTest {
protected:
    void SetUp() override {
        DevicesRoomTest::SetUp();
        // A failed ASSERT in the base SetUp only returns from that function, so without this check
        // the code below would run on a room that was not set up.
        if (HasFatalFailure()) return;
        stove_ = static_cast<KaminBaseBuilding&>(
            host_->Built(BuildItemId::Kamin, engine::Vector3{0.0f, 0.0f, 2.0f}));
        ASSERT_TRUE(stove_->Kamin);
        ASSERT_TRUE(stove_->fireSteam);
    }
    Kamin& Stove() { return *stove_->Kamin; }
    // An extension built onto the piece (the stove or an extension on it), as its snap place does.
    KaminExpandBaseBuilding& Extend(Torvane::Building::BasePoolingBuilding& onto) {
        host_->app();
        auto& extension = *Torvane::EntitiesManager::Instance()
                               ->CreateTemplateObject(BuildItemId::KaminExpand)
                               .GetComponent<KaminExpandBaseBuilding>();
        // The 1.5 is local to the piece below, so it is set after parenting, and each further
        // extension stands higher on the stack.
        extension.transform().SetParent(&onto.transform(), false);
        extension.transform().SetLocalPosition(engine::Vector3{0.0f, 1.5f, 0.0f});
        extension.OnBuildHammer(stove_.get());
        return extension;
    }
    bool OutletAt(const engine::Vector3& position) {
        return glm::all(glm::epsilonEqual(stove_->FireSteamPos(), position, 1e-4f));
    }

    engine::Ref<KaminBaseBuilding> stove_;
};

TEST_F(KaminTest, APlankGoesInWhileFewerThanEightLogsAreCounted) {
    struct Case {
        float left;
        float after;
    };
    // A log is worth 120 seconds and a started one counts whole: 840.5 / 120 is just over 7, so
    // eight are counted and the plank is refused; 840 is exactly seven, so an eighth goes in and
    // gives 960.
    for (const Case& c : {Case{840.5f, 840.5f}, Case{840.0f, 960.0f}, Case{0.0f, 120.0f}}) {
        SCOPED_TRACE(c.left);
        Stove().timerFire = c.left;
        Stove().UpdateWoodsFire();
        host_->app();
        UseHolding(*host_, *stove_->GetComponentInChildren<KaminInteractionObject>(true), ItemType::Planks,
                   false);
        EXPECT_FLOAT_EQ(Stove().timerFire, c.left) << "the log goes in at half the gesture";
        StepSeconds(0.5f);
        EXPECT_NEAR(Stove().timerFire, c.after, 0.6f);
        EXPECT_EQ(host_->Held(), c.after == c.left ? ItemType::Planks : ItemType::None);
    }
}

TEST_F(KaminTest, HalfASecondLeftShowsOneLogAndTheFlameUntilItBurnsOut) {
    Stove().AddWood();
    // Half a second of a 120 second log still rounds up to one log, so the first model stays on
    // and the second goes off.
    Stove().timerFire = 0.5f;
    Stove().UpdateWoodsFire();
    EXPECT_EQ(Stove().woodCapacity, 1);
    EXPECT_TRUE(Stove().woods.at(0)->activeSelf());
    EXPECT_FALSE(Stove().woods.at(1)->activeSelf());
    EXPECT_TRUE(Stove().HasActiveFire());
    StepSeconds(1.0f);
    EXPECT_FALSE(Stove().HasActiveFire());
    EXPECT_FALSE(Stove().woods.at(0)->activeSelf());
    EXPECT_FLOAT_EQ(Stove().timerFire, 0.0f);
}

TEST_F(KaminTest, TheOutletFollowsTheTopExtensionReachableFromTheStoveAndGoesHomeWithoutOne) {
    const engine::Vector3 home = stove_->FireSteamPos();
    KaminExpandBaseBuilding& first = Extend(*stove_);
    EXPECT_TRUE(OutletAt(first.FireSteamPos())) << "built: the outlet moves up at once";
    KaminExpandBaseBuilding& second = Extend(first);
    KaminExpandBaseBuilding& third = Extend(second);
    EXPECT_TRUE(OutletAt(third.FireSteamPos()));
    // Takes out the middle of the stack. The third still exists and keeps its record, but the way
    // up from the stove now ends at the first.
    second.OnRemove();
    EXPECT_TRUE(OutletAt(first.FireSteamPos())) << "the third no longer stands on a record of the stack";
    first.OnRemove();
    EXPECT_TRUE(OutletAt(home));
    EXPECT_EQ(host_->saves().SavingData.kaminExpands.size(), 1u);
    EXPECT_EQ(host_->saves().SavingData.kaminExpands.front().id, third.id);
}

TEST_F(KaminTest, AStoveLoadsItsFireTimeButLeavesTheSavedOutletUnapplied) {
    KaminExpandBaseBuilding& extension = Extend(*stove_);
    Stove().AddWood();
    StepSeconds(2.0f);
    host_->app();
    host_->saves().KaminsUpdate();
    // A copy, so it stays usable if building the second stove makes the list grow.
    SBIKamin record = host_->saves().SavingData.kamins.front();
    EXPECT_TRUE(glm::all(glm::epsilonEqual(record.fireSteamPos.ToVector(), extension.FireSteamPos(), 1e-4f)));
    auto& loaded = static_cast<KaminBaseBuilding&>(host_->Built(BuildItemId::Kamin, engine::Vector3{8.0f}));
    const engine::Vector3 loadedHome = loaded.fireSteam->localPosition();
    record.OnBuildOnLoad(loaded.gameObject());
    // One log of 120 seconds, less the 2 seconds burnt before saving.
    EXPECT_NEAR(loaded.Kamin->timerFire, 118.0f, 0.3f);
    EXPECT_TRUE(loaded.Kamin->HasActiveFire());
    EXPECT_TRUE(glm::all(glm::epsilonEqual(loaded.fireSteam->localPosition(), loadedHome, 1e-5f)));
}

}  // namespace
}  // namespace devices_test
