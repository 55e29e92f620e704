/*
 * Removes parts of a lift shaft and checks how the base lift reacts: its top, its platform and the
 * removal event. BaseLift and Section build the shaft, RemoveWithStanding takes a part away, and a
 * subscription to the removal event counts how often it is raised. The event handler writes to a
 * local counter, so each test unsubscribes it before that counter goes out of scope. The looping
 * tests also remove the base lift at the end of each case, because the next one is built at the
 * same place.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "game/building/removing/RemoveWithStanding.hpp"
#include "game/devices/lift/LiftBaseBuilding.hpp"
#include "tests/game/building/BuildingTestWorld.hpp"

namespace building_test {
namespace {

using Torvane::Building::LiftBaseBuilding;

// A base lift on the deck at height 1 with sections stacked on it, its platform at the top.
class LiftSectionRemovalTest : public BuildingTestWorld {
protected:
    LiftBaseBuilding& BaseLift() {
        auto& base = static_cast<LiftBaseBuilding&>(Built(BuildItemId::Lift, {0.0f, 1.0f, 0.0f}));
        base.SetAsParent();
        return base;
    }
    // A section at `height` above the base lift, standing on the one below it.
    LiftBaseBuilding& Section(LiftBaseBuilding& base, BasePoolingBuilding& below, float height) {
        // Turns a height above the base lift into an offset from the piece below. For a section at
        // 5 on one at 2.5, with the base at y = 1, this gives 5 + 1 - 3.5 = 2.5.
        const float up = height + base.transform().position().y - below.transform().position().y;
        auto& section = static_cast<LiftBaseBuilding&>(
            Built(BuildItemId::LiftExpand, {0.0f, up, 0.0f}, &below.transform()));
        section.SetParentId(base);
        return section;
    }
    static float PlatformHeight(const LiftBaseBuilding& lift) {
        // Local to the lift, so the deck's height of 1 is not part of it.
        return lift.movablePart->transform().localPosition().y;
    }
};

TEST_F(LiftSectionRemovalTest, RemovingASectionLowersItsBaseLiftsTopAndPlatformAtOnce) {
    // For a section at 10 the floor number is 10 / 2.5 = 4, one less is 3, and the top becomes
    // 7.5. For one at 2.5 the number is 1 and one less would be 0, so the top is held at one
    // floor, 2.5, while the platform does go down to 0.
    struct Case {
        float sectionHeight;
        float maxY;
        float platform;  // one floor below the section's, never below the bottom
    };
    // The top is one floor below the section's rounded floor, at least one floor; 6.25 / 2.5 = 2.5
    // rounds to the even floor 2.
    for (const Case& c : std::vector<Case>{
             {5.0f, 2.5f, 2.5f}, {2.5f, 2.5f, 0.0f}, {10.0f, 7.5f, 7.5f}, {6.25f, 2.5f, 2.5f}}) {
        SCOPED_TRACE(c.sectionHeight);
        LiftBaseBuilding& base = BaseLift();
        LiftBaseBuilding& lower = Section(base, base, c.sectionHeight - 2.5f);
        LiftBaseBuilding& removed = Section(base, lower, c.sectionHeight);
        // The platform waits at the old top, above the new one, so that the removal has to move
        // it. Left at the bottom it would not show whether it is lowered.
        base.MoveToFloor(base.maxY, true);
        int raised = 0;
        const auto subscription = LiftBaseBuilding::Remove().Subscribe([&] { ++raised; });
        Torvane::Building::RemoveWithStanding(removed, world(), false);
        // Ends the count before the base lift itself is removed at the end of the case.
        LiftBaseBuilding::Remove().Unsubscribe(subscription);
        EXPECT_FLOAT_EQ(base.maxY, c.maxY);
        EXPECT_FLOAT_EQ(PlatformHeight(base), c.platform) << "the platform moves at once";
        EXPECT_EQ(raised, 1) << "one group, one removal event";
        EXPECT_NE(saves_.GetLiftById(base.id), nullptr) << "the base lift stays";
        Torvane::Building::RemoveWithStanding(base, world(), false);
    }
}

TEST_F(LiftSectionRemovalTest, RemovingTheSectionAtFivePutsThePlatformAtTheNewTopFromAnyFloorOrMove) {
    // The starting heights lie below, at and above the new top of 2.5, and in the last row the
    // platform is on its way up. In each of them it must end at 2.5, so the platform is also
    // raised when it stands lower.
    struct Case {
        float from;
        bool moving;  // toward the top, a few steps under way
    };
    for (const Case& c : std::vector<Case>{{0.0f, false}, {2.5f, false}, {7.5f, false}, {0.0f, true}}) {
        // The added 100 tells the two cases that start at 0 apart in a failure message: the
        // resting one shows 0 and the moving one 100.
        SCOPED_TRACE(c.from + (c.moving ? 100.0f : 0.0f));
        LiftBaseBuilding& base = BaseLift();
        LiftBaseBuilding& lower = Section(base, base, 2.5f);
        LiftBaseBuilding& removed = Section(base, lower, 5.0f);
        ASSERT_FLOAT_EQ(base.maxY, 7.5f);
        base.MoveToFloor(c.from, true);
        if (c.moving) {
            base.MoveToMaxFloor();
            for (int frame = 0; frame < 3; ++frame) app().Step();
            // Makes sure that the three frames have not already finished the move; otherwise the
            // case would test a resting platform again.
            ASSERT_TRUE(base.IsMoving());
        }
        Torvane::Building::RemoveWithStanding(removed, world(), false);
        EXPECT_FLOAT_EQ(base.maxY, 2.5f);
        EXPECT_FALSE(base.IsMoving());
        EXPECT_NEAR(PlatformHeight(base), 2.5f, 1e-4f);
        // These frames give a move that was not really ended the chance to push the platform on,
        // which a check right after the removal would miss.
        for (int frame = 0; frame < 3; ++frame) app().Step();
        EXPECT_NEAR(PlatformHeight(base), 2.5f, 1e-4f) << "no step of the ended move lands later";
        Torvane::Building::RemoveWithStanding(base, world(), false);
    }
}

TEST_F(LiftSectionRemovalTest, RemovingTheBaseLiftOrAnOrphanSectionChangesNoOtherLift) {
    // Both base lifts stand at the same position, so a section can't be matched to its lift by
    // place; the link by id has to tell them apart.
    LiftBaseBuilding& other = BaseLift();
    LiftBaseBuilding& otherSection = Section(other, other, 3.5f);
    const float otherTop = other.maxY;
    LiftBaseBuilding& base = BaseLift();
    int raised = 0;
    const auto subscription = LiftBaseBuilding::Remove().Subscribe([&] { ++raised; });
    Torvane::Building::RemoveWithStanding(base, world(), false);
    EXPECT_EQ(raised, 0) << "a base lift raises no section removal";

    // The section still stands on the other lift, but its link now names an id that fits neither.
    // The event must be raised all the same, and the other lift keeps its top because the link
    // decides and not the parent transform.
    otherSection.parenLiftId = 9999;  // its base lift is gone
    Torvane::Building::RemoveWithStanding(otherSection, world(), false);
    LiftBaseBuilding::Remove().Unsubscribe(subscription);
    EXPECT_EQ(raised, 1) << "raised in every case";
    EXPECT_FLOAT_EQ(other.maxY, otherTop);
}

}  // namespace
}  // namespace building_test
