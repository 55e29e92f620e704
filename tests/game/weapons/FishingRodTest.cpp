/*
 * Tests the fishing rod from the marker on the water to the catch. Button taps drive the tests of
 * the marker and the throw, while the later ones set fields of the rod and the float directly to
 * begin in the middle of the process. A thrown float that lands waits for a bite, and a hooked
 * fish turns angry and brings up the circle that decides whether the pull-out button shows. The
 * fixture sets the layer masks and HUD objects before the rod is held.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Transform.hpp"
#include "engine/input/VirtualInput.hpp"
#include "engine/physics/Colliders.hpp"
#include "game/modules/StatsManager.hpp"
#include "game/utils/components/LayerManager.hpp"
#include "game/utils/events/z_GameEventManager.hpp"
#include "game/utils/generated/z_Layers.hpp"
#include "game/weapons/fishing/Cork.hpp"
#include "game/weapons/fishing/FishCatchZone.hpp"
#include "game/weapons/fishing/FishingZone.hpp"
#include "tests/game/weapons/ToolsTestWorld.hpp"

namespace weapons_test {
namespace {

using Torvane::ItemType;

// The layer as an index for SetLayer, while the masks in the fixture take lmDovo; both must mean
// the same layer or the marker would not notice the blockers.
constexpr int kDovoLayer = 11;

class FishingRodTest : public ToolsTestWorld {
protected:
    FishingRodTest() {
        layers.buildBlockerLayerMask = z_Layers::lmDovo;
        layers.fishingCheckMask = z_Layers::lmDovo;
        for (auto button : {&BaseUIManager::fishingStart, &BaseUIManager::fishingFinish,
                            &BaseUIManager::cancelActionButton, &BaseUIManager::crosshairPlayer})
            ui.*button = engine::SceneObject::Create("Hud");
        Hold(ItemType::FishingRod);
        app().Step(40);
    }

    FishingRod& rod() { return *player.fishingRod; }
    Cork& cork() { return *rod().CorkScript(); }
    // A tap of the on-screen button: its release shows in the next frame.
    void Tap(const char* button) {
        engine::VirtualInput::Current().PressButton(button);
        engine::VirtualInput::Current().ReleaseButton(button);
        app().Step(2);
    }
    // A raft piece's box at the point, on the raft's layer.
    engine::SceneObject& Blocker(const engine::Vector3& at) {
        engine::SceneObject& object = engine::SceneObject::Create("Blocker");
        object.SetLayer(kDovoLayer);
        object.transform().SetPosition(at);
        // The box is small enough that a piece half a unit to the side does not cover the marker's
        // own point, so the check has to look around it.
        object.AddComponent<engine::BoxCollider>().SetSize(engine::Vector3{0.3f});
        return object;
    }
    // Lets the marker run its next check.
    void Check() { StepSeconds(0.3f); }
    // Only this item can be caught, with the default catching game.
    void CatchTable(ItemType item) {
        // One entry leaves the draw a single outcome. ReInitialize comes after the assignment so
        // that the rod takes up the new table.
        rod().FishDatas = {FishData{item, {}, {}, 1, std::make_shared<Torvane::DifficultyFishingConfig>()}};
        rod().ReInitialize();
    }

    LayerManager& layers = engine::SceneObject::Create("Layers").AddComponent<LayerManager>();
};

TEST_F(FishingRodTest, ABlockerNearTheMarkerOrOnTheSightLineTurnsItRedAndAStartPressDoesNothing) {
    ASSERT_TRUE(rod().wasActivate);
    FishingZone& zone = *player.fishingZone;
    ASSERT_TRUE(zone.gameObject().activeSelf());
    // Both points are read before a blocker exists; the second case puts its piece halfway between
    // them.
    const engine::Vector3 marker = zone.transform().position();
    const engine::Vector3 camera = zone.SightOrigin();
    struct Case {
        const char* name;
        engine::Vector3 at;
    };
    for (const Case& c :
         {Case{"a piece half a unit from the marker", marker + engine::Vector3{0.5f, 0.0f, 0.0f}},
          Case{"a piece between camera and marker", (camera + marker) * 0.5f}}) {
        SCOPED_TRACE(c.name);
        engine::SceneObject& blocker = Blocker(c.at);
        Check();
        EXPECT_FALSE(zone.IsFree());
        EXPECT_EQ(zone.sr->color(), zone.colorRed);
        Tap("StartFishing");
        EXPECT_FALSE(rod().corkFlyingSwing);
        EXPECT_EQ(cork().transform().parent(), &rod().transform()) << "the float stays on the rod";
        // Removed at once rather than later in the frame, so the check that follows already sees
        // open sea.
        engine::DestroyImmediate(blocker);
        Check();
        EXPECT_TRUE(zone.IsFree()) << "open sea is free";
    }
}

TEST_F(FishingRodTest, AStartPressOnAFreeMarkerDrawsTheFishAndThrowsTheFloat) {
    CatchTable(ItemType::RawFishSmall_2);
    Check();
    ASSERT_TRUE(player.fishingZone->IsFree());
    Tap("StartFishing");
    EXPECT_TRUE(rod().corkFlyingSwing);
    EXPECT_EQ(rod().currentFishTaken, ItemType::RawFishSmall_2);
    EXPECT_TRUE(ui.cancelActionButton->activeSelf());
    EXPECT_FALSE(ui.fishingStart->activeSelf());
    // The tap has only begun the swing; within these 0.6 s the float leaves the rod and loses its
    // parent.
    StepSeconds(0.6f);
    EXPECT_TRUE(cork().isFreeFromRod);
    EXPECT_EQ(cork().transform().parent(), nullptr);
}

TEST_F(FishingRodTest, AThrownFloatEnteringTheSeaOrItsSwimmingZoneLandsAndWaitsForABite) {
    struct Case {
        const char* tag;
        bool thrown;
        bool lands;
    };
    // Landing needs both a water tag and a thrown float: the third case has the tag without the
    // throw, the fourth the throw without the tag.
    for (const Case& c : {Case{"Water", true, true}, Case{"Water/SwminingZone", true, true},
                          Case{"Water/SwminingZone", false, false}, Case{"Dovo", true, false}}) {
        SCOPED_TRACE(std::string(c.tag) + (c.thrown ? " thrown" : " on the rod"));
        cork().isFreeFromRod = c.thrown;
        engine::SceneObject& zone = engine::SceneObject::Create("Zone");
        zone.SetTag(c.tag);
        cork().OnEntered(zone);
        EXPECT_EQ(cork().onWater, c.lands);
        EXPECT_EQ(cork().currentState == Cork::CorkState::WaitFishAttack, c.lands);
        // The float is shared, so each case has to put it back before the next sets its own start.
        cork().ResetImmidiatly();
        engine::DestroyImmediate(zone);
    }
}

TEST_F(FishingRodTest, ACatchCountsTheStatisticAndOnlyARealFishReachesTheInventory) {
    struct Case {
        ItemType caught;
        int32_t added;
    };
    int raised = 0;
    z_GameEventManager::Instance()->Subscribe(z_GameEventId::FishCatch, player,
                                              [&](z_GameEventId) { ++raised; });
    int32_t expectedCount = 0;
    // The shoe counts as a catch in the statistic and the event but adds no item.
    for (const Case& c : {Case{ItemType::RawFish, 1}, Case{ItemType::OldShoe, 0}}) {
        SCOPED_TRACE(static_cast<int>(c.caught));
        CatchTable(c.caught);
        rod().SetupDifficulty();
        const int32_t before = player.Inventory->GetCountAtInventory(c.caught);
        const int32_t stat = StatsManager::GetValue(StatisticsId::FishCatch);
        rod().fishing = true;
        rod().CatchFish();
        ++expectedCount;
        EXPECT_EQ(player.Inventory->GetCountAtInventory(c.caught) - before, c.added);
        EXPECT_EQ(StatsManager::GetValue(StatisticsId::FishCatch), stat + 1);
        EXPECT_EQ(raised, expectedCount);
        EXPECT_EQ(rod().lastFishingSlot.get(), &cell());
    }
}

TEST_F(FishingRodTest, TheCircleShrinksToItsEndSizeWithTheFloatInsideAndHidesThePullOutOnceItLeaves) {
    Torvane::UI::FishCatchZone& circle = *player.fishCatchZone;
    // An angry fish shows the circle at the landing point.
    cork().angryFish = true;
    cork().corkPos = engine::Vector3{0.0f, 0.0f, 20.0f};
    // Detached from the rod, so the positions set below are not carried along by the arms.
    cork().transform().SetParent(nullptr, true);
    app().Step();
    ASSERT_TRUE(circle.gameObject().activeSelf());
    EXPECT_NEAR(circle.transform().localScale().x, 3.0f, 0.05f);
    cork().transform().SetPosition(engine::Vector3{0.2f, 0.0f, 20.0f});
    // At 4 s the float is inside but the circle is still shrinking, so the button stays hidden;
    // after 5.5 s in all the scale has come down to 1.5 or less and the button shows.
    StepSeconds(4.0f);
    EXPECT_FALSE(ui.fishingFinish->activeSelf()) << "still shrinking";
    StepSeconds(1.5f);
    EXPECT_LE(circle.transform().localScale().x, 1.5f);
    EXPECT_TRUE(ui.fishingFinish->activeSelf());
    EXPECT_EQ(circle.sr->color(), circle.colorGreen);

    cork().transform().SetPosition(engine::Vector3{3.0f, 0.0f, 20.0f});
    app().Step();
    EXPECT_FALSE(ui.fishingFinish->activeSelf()) << "hidden at once";
    EXPECT_EQ(circle.sr->color(), circle.colorRed);
}

TEST_F(FishingRodTest, ABiteShorterThanAFrameReturnsToWaitingAndALongerOneHooksTheFish) {
    cork().transform().SetParent(nullptr, true);
    struct Case {
        const char* name;
        float biteSeconds;
        Cork::CorkState after;
    };
    for (const Case& c : {Case{"missed", 0.001f, Cork::CorkState::WaitFishAttack},
                          Case{"hooked", 5.0f, Cork::CorkState::AngryFish}}) {
        SCOPED_TRACE(c.name);
        // Equal components leave the length of the bite no room to vary, at 0.001 s or 5 s, and
        // the zero wait below lets it begin without delay.
        rod().fishAttackTimer = engine::Vector2{c.biteSeconds, c.biteSeconds};
        rod().fishAttackWaitTimer = engine::Vector2{0.0f, 0.0f};
        cork().ChangeState(Cork::CorkState::WaitFishAttack);
        app().Step(2);
        EXPECT_EQ(cork().currentState == Cork::CorkState::AngryFish, c.after == Cork::CorkState::AngryFish);
        EXPECT_EQ(cork().angryFish, c.after == Cork::CorkState::AngryFish);
        cork().ResetImmidiatly();
    }
}

}  // namespace
}  // namespace weapons_test
