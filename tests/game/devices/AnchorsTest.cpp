/*
 * Drives metal and floor anchors through their interaction objects on the host and checks three
 * things after a use: the anchor's state, the number of lowered anchors that PropsController
 * counts, and the saved record. A metal anchor toggles between down and ready with empty hands. A
 * floor anchor that was raised becomes Unready and needs an Anchor item before it can drop again.
 * The fixture creates the PropsController after the room is set up, and the tests then build their
 * own anchors.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.hpp"
#include "game/building/pieces/AnchorFloorBaseBuilding.hpp"
#include "game/building/pieces/EdgePieces.hpp"
#include "game/devices/anchors/AnchorInteractionObjects.hpp"
#include "game/saveload/generated/BuildingRecords.hpp"
#include "game/world/PropsController.hpp"
#include "tests/game/devices/DeviceUses.hpp"

namespace devices_test {
namespace {

using Torvane::Building::AnchorFloorBaseBuilding;
using Torvane::Building::AnchorMetalBaseBuilding;

// Anchors on the host, counted by its props spawner.
class AnchorsTest : public DevicesRoomTest {
protected:
    void SetUp() override {
        DevicesRoomTest::SetUp();
        // A fatal assertion in the base SetUp leaves only that function, so without this check the
        // code below would run on a half-built room.
        if (HasFatalFailure()) return;
        // The returned app is ignored, so the call is made for its effect. Keep it ahead of
        // creating the scene object.
        host_->app();
        props_ = engine::SceneObject::Create("PropsController").AddComponent<PropsController>();
    }
    template <class Use>
    void UseHoldingItem(Use& use, ItemType held) {
        // Ten steps on both peers let the use play out before the caller checks its results. The
        // closing app() call leaves the host selected for those checks.
        UseHoldingData(*host_, use, held, "", false);
        StepBoth(10);
        host_->app();
    }

    engine::Ref<PropsController> props_;
};

TEST_F(AnchorsTest, AMetalAnchorGoesDownAndUpWithTheSpawnersCount) {
    auto& anchor =
        static_cast<AnchorMetalBaseBuilding&>(host_->Built(BuildItemId::AnchorMetal, engine::Vector3{0.0f}));
    auto& use = *anchor.GetComponentInChildren<AnchorMetalInteractionObject>(true);
    const struct {
        AnchorFloorState state;
        int32_t down;
    } uses[] = {{AnchorFloorState::Downed, 1}, {AnchorFloorState::ReadyToDown, 0}};
    // Both uses act on the same anchor, so the second row starts from the state the first one
    // left.
    for (const auto& expected : uses) {
        UseHoldingItem(use, ItemType::None);
        EXPECT_EQ(anchor.currentState, expected.state);
        EXPECT_EQ(props_->CountDownedAnchors(), expected.down);
        EXPECT_EQ(host_->saves().SavingData.anchorMetals.back().state, expected.state)
            << "the record follows";
    }
}

TEST_F(AnchorsTest, AFloorAnchorInNoneCannotBeUsed) {
    auto& anchor =
        static_cast<AnchorFloorBaseBuilding&>(host_->Built(BuildItemId::AnchorFloor, engine::Vector3{0.0f}));
    auto& use = *anchor.GetComponentInChildren<AnchorFloorInteractionObject>(true);
    // The state is forced by hand. An Anchor item is tried too, because that is the item an
    // Unready anchor accepts and uses up.
    anchor.currentState = AnchorFloorState::None;
    for (ItemType held : {ItemType::None, ItemType::Anchor}) {
        UseHoldingItem(use, held);
        EXPECT_EQ(anchor.currentState, AnchorFloorState::None);
        EXPECT_EQ(props_->CountDownedAnchors(), 0);
        EXPECT_EQ(host_->Held(), held) << "no anchor item is spent";
    }
}

TEST_F(AnchorsTest, ARaisedFloorAnchorDropsAgainOnlyAfterAnAnchorItemIsPlaced) {
    auto& anchor =
        static_cast<AnchorFloorBaseBuilding&>(host_->Built(BuildItemId::AnchorFloor, engine::Vector3{0.0f}));
    auto& use = *anchor.GetComponentInChildren<AnchorFloorInteractionObject>(true);
    // Rows run in order on one anchor. Raising it gives Unready, where Planks change nothing and
    // stay in the hand. The Anchor item is spent to reach ReadyToDown, which still counts 0
    // lowered, and one more empty-handed use brings the count back to 1.
    const struct {
        ItemType held;
        AnchorFloorState after;
        int32_t down;
        ItemType heldAfter;
    } steps[] = {{ItemType::None, AnchorFloorState::Downed, 1, ItemType::None},
                 {ItemType::None, AnchorFloorState::Unready, 0, ItemType::None},
                 {ItemType::Planks, AnchorFloorState::Unready, 0, ItemType::Planks},
                 {ItemType::Anchor, AnchorFloorState::ReadyToDown, 0, ItemType::None},
                 {ItemType::None, AnchorFloorState::Downed, 1, ItemType::None}};
    for (const auto& step : steps) {
        SCOPED_TRACE(engine::EnumName(step.after));
        UseHoldingItem(use, step.held);
        EXPECT_EQ(anchor.currentState, step.after);
        EXPECT_EQ(props_->CountDownedAnchors(), step.down);
        EXPECT_EQ(host_->Held(), step.heldAfter);
        EXPECT_EQ(host_->saves().SavingData.anchorFloors.back().state, step.after);
    }
}

}  // namespace
}  // namespace devices_test
