/*
 * Runs a host and a guest through one loopback room and checks what the master's shark passes to
 * the guest's copy: alarm calls, particle calls and streamed values. SetUp makes the shark on the
 * host and waits until the guest's registry has its copy. Both peers live in one process with one
 * current app, so app() of the right peer comes before work on its objects. Stepping ends with the
 * guest, which leaves the guest current, and the tests turn back to the host before they call the
 * owner.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.hpp"
#include "engine/net/NetworkView.hpp"
#include "game/core/settings/SettingsGameManager.hpp"
#include "game/world/shark/SharkParticles.hpp"
#include "tests/game/world/SharkWorld.hpp"

namespace shark_test {
namespace {

using Stage = SharkAttackIndicator::StageType;
using Torvane::AI::SharkParticlesMode;

// The master's shark, with its copy on the guest.
class SharkCopyTest : public SharkRoomTest {
protected:
    void SetUp() override {
        SharkRoomTest::SetUp();
        host_->app();
        host_->saves().GameConfig.SharkBehavior = SharkBehavior::Normal;
        host_->enemies().ResurrectShark();
        owner = &host_->shark();
        // The copy needs some steps to arrive, and shark() fails the test while the registry is
        // empty, so the wait comes first.
        ASSERT_TRUE(StepUntil([&] {
            guest_->app();
            return guest_->enemies().GetRandomShark() != nullptr;
        }));
        copy = &guest_->shark();
    }

    Shark* owner = nullptr;
    Shark* copy = nullptr;
};

TEST_F(SharkCopyTest, TheGuestsAlarmFollowsTheOwnersAndAGuestCannotRaiseItForOthers) {
    host_->app();
    owner->SetEnabled(false);  // its own steps would switch the alarm off again at once
    owner->SetActiveSharkAttackIndicator(true);
    ASSERT_TRUE(StepUntil([&] { return guest_->alarm().IsActive(); }));
    EXPECT_EQ(guest_->alarm().AlarmStage(), Stage::YellowAlarm);
    // The target is the guest's own copy, not the host's object.
    EXPECT_EQ(guest_->alarm().target.get(), &copy->transform());
    host_->app();
    owner->SharkPlayAttackingNow();
    ASSERT_TRUE(StepUntil([&] { return guest_->alarm().AlarmStage() == Stage::RedAlarm; }));
    host_->app();
    owner->SetActiveSharkAttackIndicator(false);
    ASSERT_TRUE(StepUntil([&] { return !guest_->alarm().IsActive(); }));
    EXPECT_EQ(guest_->alarm().AlarmStage(), Stage::None);

    guest_->app();
    copy->SetActiveSharkAttackIndicator(true);
    EXPECT_TRUE(guest_->alarm().IsActive()) << "its own screen";
    engine::NetworkView& view = *copy->GetComponent<engine::NetworkView>();
    // The local call above changed the guest's own alarm; these go straight to the other peer.
    view.RPC("SetActiveSharkAttackIndicator", engine::RpcTarget::Others, true);
    view.RPC("SharkPlayAttackingNow", engine::RpcTarget::Others);
    view.RPC("Show", engine::RpcTarget::Others, SharkParticlesMode::All);
    // A refused call gives nothing to wait for, so ten frames let the messages arrive before the
    // host is checked.
    StepBoth(10);
    host_->app();
    EXPECT_FALSE(host_->alarm().IsActive()) << "only the shark's owner may send the alarm";
    EXPECT_EQ(host_->alarm().AlarmStage(), Stage::None);
    EXPECT_FALSE(owner->sharkParticles->woodScraps->activeSelf()) << "nor the particles";
}

TEST_F(SharkCopyTest, WithSmallParticlesTheOwnerSendsNoShowButStillSendsHide) {
    host_->app();
    host_->settings().model().particles = ParticlesType::Small;
    owner->sharkParticles->Show(SharkParticlesMode::All);
    StepBoth(10);
    guest_->app();
    EXPECT_FALSE(copy->sharkParticles->woodScraps->activeSelf()) << "no Show arrived";
    // Both are switched on by hand, so their going off later shows that Hide came through.
    copy->sharkParticles->woodScraps->SetActive(true);
    copy->sharkParticles->waterSplash->SetActive(true);
    host_->app();
    owner->sharkParticles->Hide();
    ASSERT_TRUE(StepUntil([&] {
        guest_->app();
        return !copy->sharkParticles->woodScraps->activeSelf() &&
               !copy->sharkParticles->waterSplash->activeSelf();
    })) << "Hide arrived";
    host_->app();
    host_->settings().model().particles = ParticlesType::All;
    owner->sharkParticles->Show(SharkParticlesMode::WaterSplash);
    ASSERT_TRUE(StepUntil([&] {
        guest_->app();
        return copy->sharkParticles->waterSplash->activeSelf();
    }));
    EXPECT_FALSE(copy->sharkParticles->woodScraps->activeSelf());
}

TEST_F(SharkCopyTest, TheOwnerStreamsBehaviourBodyFlagAndPlayerAttackPause) {
    host_->app();
    owner->gameSharkBehavior = SharkBehavior::RarelyAttacks;
    owner->OnPlayerDied();
    ASSERT_TRUE(StepUntil([&] {
        guest_->app();
        return copy->gameSharkBehavior == SharkBehavior::RarelyAttacks && copy->_cooldownAttackPlayer > 0.0f;
    }));
    guest_->app();
    // The pause counts down from 30, so the streamed value may already be lower; an exact
    // comparison would depend on the frame.
    EXPECT_LE(copy->_cooldownAttackPlayer, 30.0f);
    EXPECT_EQ(copy->timer, 0.0f) << "a copy never decides";
}

}  // namespace
}  // namespace shark_test
