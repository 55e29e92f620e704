/*
 * Builds a lift shaft with a button and a display, saves and reloads the world, and checks that
 * the parts find each other again. Place sets a lift's position and its link to a base lift before
 * it calls OnBuildHammer, and the sections are stacked by parenting each one to the one below.
 * After the reload the test starts from the id of the base lift and works through the world's
 * records to the new live pieces.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "game/devices/lift/LiftBaseBuilding.hpp"
#include "game/devices/lift/LiftButtonBaseBuilding.hpp"
#include "game/devices/lift/LiftDisplayBaseBuilding.hpp"
#include "tests/game/building/BuildingTestWorld.hpp"

namespace building_test {
namespace {

using Torvane::Building::LiftBaseBuilding;
using Torvane::Building::LiftButtonBaseBuilding;
using Torvane::Building::LiftDisplayBaseBuilding;

// A base lift on the floor with sections stacked on it, built as the snap places build them.
class LiftSaveTest : public PiecesOnFloorWorld {
protected:
    // A null base makes the lift a base of its own; otherwise it becomes a section of the given
    // one. The position is local to the piece it stands on, so 2.5 means one floor above the lift
    // below.
    LiftBaseBuilding& Place(BuildItemId type, engine::Transform& on, const engine::Vector3& at,
                            LiftBaseBuilding* base) {
        auto& lift = static_cast<LiftBaseBuilding&>(Spawn(type));
        lift.transform().SetParent(&on, false);
        lift.transform().SetLocalPosition(at);
        if (base)
            lift.SetParentId(*base);
        else
            lift.SetAsParent();
        lift.OnBuildHammer();
        return lift;
    }
};

TEST_F(LiftSaveTest, AShaftAndItsButtonAndDisplayComeBackFromTheSaveBoundAsBefore) {
    LiftBaseBuilding& base = Place(BuildItemId::Lift, floor_.transform(), {0.0f, 0.1f, 0.0f}, nullptr);
    LiftBaseBuilding* below = &base;
    for (int section = 0; section < 3; ++section)
        below = &Place(BuildItemId::LiftExpand, below->transform(), {0.0f, 2.5f, 0.0f}, &base);
    // The top lies one floor above the highest section: three sections reach 7.5, and another 2.5
    // makes 10.
    ASSERT_FLOAT_EQ(base.maxY, 10.0f);
    const int32_t baseId = base.id;
    Built(BuildItemId::LiftButton, {1.0f, 1.2f, 0.0f}, &floor_.transform());
    Built(BuildItemId::LiftDisplay, {1.0f, 1.6f, 0.0f}, &floor_.transform());
    // Moves the platform off the bottom before the save, so that the height of 0 found after
    // loading shows it starts afresh.
    base.MoveToFloor(5.0f, true);

    SaveAndReload();
    app().Step();  // controls bind at the end of the load's frame

    LiftBaseBuilding* loaded = saves_.GetLiftById(baseId);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->buildItemId, BuildItemId::Lift);
    EXPECT_FLOAT_EQ(loaded->maxY, 10.0f);
    EXPECT_FLOAT_EQ(loaded->PlatformHeight(), 0.0f) << "the platform's height is not saved";
    // The 1.1 is the floor's height of 1 plus the local 0.1 that the lift was placed at.
    EXPECT_NEAR(loaded->transform().position().y, 1.1f, 1e-4f) << "back on its floor";
    int sections = 0;
    for (const SBILift& record : world().lifts) {
        // A record with parentLiftId -1 belongs to a base lift, so what is counted here are the
        // sections.
        if (record.parentLiftId == -1) continue;
        ++sections;
        auto* section = dynamic_cast<LiftBaseBuilding*>(record.baseBuilding.get());
        ASSERT_NE(section, nullptr);
        EXPECT_EQ(section->buildItemId, BuildItemId::LiftExpand);
        // The sections have a movable part too, but it must stay inactive: the platform that runs
        // in the shaft is the base lift's.
        EXPECT_FALSE(section->movablePart->gameObject().activeSelf());
    }
    EXPECT_EQ(sections, 3);
    ASSERT_EQ(world().liftButtons.size(), 1u);
    auto* button = dynamic_cast<LiftButtonBaseBuilding*>(world().liftButtons[0].baseBuilding.get());
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->liftControl.get(), loaded);
    ASSERT_EQ(world().liftDisplays.size(), 1u);
    auto* display = dynamic_cast<LiftDisplayBaseBuilding*>(world().liftDisplays[0].baseBuilding.get());
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(display->liftControl.get(), loaded);
    EXPECT_EQ(display->displayText->text(), "1");
}

}  // namespace
}  // namespace building_test
