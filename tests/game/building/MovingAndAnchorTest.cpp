/*
 * Carries placed pieces to new spots and takes an anchor floor through its drop-and-cut cycle,
 * checking the live objects against the world's saving records. The tests build pieces through the
 * shared world fixture and call the mover or the anchor directly, with no player input. Two tests
 * also save and reload the world, and from then on they find pieces by an id copied beforehand
 * instead of using the old references.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/gtc/epsilon.hpp>

#include "engine/core/Transform.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/serial/Record.hpp"
#include "game/building/moving/MovableBuildingTrigger.hpp"
#include "game/building/pieces/AnchorFloorBaseBuilding.hpp"
#include "game/saveload/WorldCreatorHelper.hpp"
#include "tests/game/building/BuildingTestWorld.hpp"

namespace building_test {
namespace {

using Torvane::Building::AnchorFloorBaseBuilding;
using Torvane::Building::MovableBuildingTrigger;

bool Near(const engine::Vector3& a, const engine::Vector3& b) {
    return glm::all(glm::epsilonEqual(a, b, 1e-3f));
}

class MovingAndAnchorTest : public BuildingTestWorld {
protected:
    // The piece must carry a mover in its hierarchy, since the lookup's result is dereferenced
    // without a check.
    static MovableBuildingTrigger& MoverOf(BasePoolingBuilding& piece) {
        return *piece.GetComponentInChildren<MovableBuildingTrigger>(true);
    }
};

TEST_F(MovingAndAnchorTest, AMovedFloorKeepsItsIdAndLoadsAtItsNewPlaceUnderItsNewParent) {
    BasePoolingBuilding& carrier = Built(BuildItemId::Floor, {0.0f, 1.0f, 0.0f});
    BasePoolingBuilding& moved = Built(BuildItemId::Floor, {6.0f, 1.0f, 0.0f});
    const int32_t movedId = moved.id;
    MoverOf(moved).OnStartMove();
    // With false the old world place is not kept, so the local position set next decides the
    // result: carrier (0, 1, 0) plus local (2, 0, 0) gives world (2, 1, 0).
    moved.transform().SetParent(&carrier.transform(), false);
    moved.transform().SetLocalPosition(engine::Vector3{2.0f, 0.0f, 0.0f});
    // Comes after the reparenting and receives the new parent; the record's pid is expected to
    // name that parent once this returns.
    MoverOf(moved).OnSuccessMove(&carrier);
    EXPECT_EQ(moved.id, movedId);
    ASSERT_NE(saves_.GetBuildingDataWithID(movedId), nullptr);
    EXPECT_EQ(saves_.GetBuildingDataWithID(movedId)->pid, carrier.id);

    const int32_t carrierId = carrier.id;
    SaveAndReload();
    BasePoolingBuilding* reloaded = saves_.GetBuildingWithID(movedId);
    ASSERT_NE(reloaded, nullptr);
    // The y of 1 tells the two spaces apart: a record holding the local place would give (2, 0, 0)
    // here.
    EXPECT_TRUE(Near(reloaded->transform().position(), engine::Vector3{2.0f, 1.0f, 0.0f}))
        << "a floor's record holds its world place";
    ASSERT_NE(reloaded->transform().parent(), nullptr);
    EXPECT_EQ(reloaded->transform().parent()->gameObject().GetComponent<BasePoolingBuilding>(),
              saves_.GetBuildingWithID(carrierId));
}

TEST_F(MovingAndAnchorTest, ACancelledMoveShowsThePieceAgainAndChangesNoRecord) {
    BasePoolingBuilding& floor = Built(BuildItemId::Floor, {0.0f, 1.0f, 0.0f});
    BasePoolingBuilding& wall = Built(BuildItemId::Wall, {0.0f, 0.1f, 1.0f}, &floor.transform());
    // A snapshot of the whole document as text, so a change in any record would show, not just one
    // in the wall's.
    const std::string before = engine::SerializeRecord(world());
    MoverOf(wall).OnStartMove();
    const std::vector<engine::Collider*> colliders = wall.GetComponentsInChildren<engine::Collider>();
    // With an empty list both loops below would pass without checking anything.
    ASSERT_FALSE(colliders.empty());
    for (const engine::Collider* collider : colliders)
        EXPECT_FALSE(collider->enabled()) << "a carried piece has no colliders";
    MoverOf(wall).OnCancelMove();
    for (const engine::Collider* collider : colliders) EXPECT_TRUE(collider->enabled());
    EXPECT_EQ(engine::SerializeRecord(world()), before);
}

TEST_F(MovingAndAnchorTest, AnAnchorDropsCutsAndIsReArmedOnlyThroughItsStates) {
    auto& anchor = static_cast<AnchorFloorBaseBuilding&>(Built(BuildItemId::AnchorFloor, {0.0f, 1.0f, 0.0f}));
    ASSERT_EQ(world().anchorFloors.size(), 1u);
    EXPECT_EQ(world().anchorFloors.front().pid, -1);
    EXPECT_EQ(anchor.currentState, AnchorFloorState::ReadyToDown);
    // What one call of Use must leave behind.
    struct Step {
        AnchorFloorState after;
        bool colliderOn;
        bool anchorShown;
    };
    // From ReadyToDown the first use drops the anchor, which stays visible without its collider;
    // the second cuts it, which hides it; the third changes nothing, so using a cut anchor does
    // not re-arm it.
    for (const Step& step :
         {Step{AnchorFloorState::Downed, false, true}, Step{AnchorFloorState::Unready, false, false},
          Step{AnchorFloorState::Unready, false, false}}) {
        SCOPED_TRACE(engine::EnumName(step.after));
        anchor.Use();
        EXPECT_EQ(anchor.currentState, step.after);
        EXPECT_EQ(anchor.anchorCollider->enabled(), step.colliderOn);
        EXPECT_EQ(anchor.anchor->activeSelf(), step.anchorShown);
    }
    // Re-arming goes through the state change itself, which must bring back both the collider and
    // the visible anchor.
    anchor.ChangeState(AnchorFloorState::ReadyToDown);
    EXPECT_TRUE(anchor.anchorCollider->enabled());
    EXPECT_TRUE(anchor.anchor->activeSelf());
}

TEST_F(MovingAndAnchorTest, AnAnchorSavedDownedLoadsLoweredCountedAndAtFullHealth) {
    auto& built = static_cast<AnchorFloorBaseBuilding&>(Built(BuildItemId::AnchorFloor, {3.0f, 1.0f, 0.0f}));
    const int32_t id = built.id;
    built.Use();
    saves_.UpdateAnchorFloor();
    // Lowered by hand on the record, so the 100 expected after loading, on piece and record alike,
    // cannot be the value left here.
    world().anchorFloors.front().health = 40.0f;
    SaveAndReload();
    // The cast gives null for a missing piece as well as for one of another class, so the
    // assertion below covers both.
    auto* anchor = dynamic_cast<AnchorFloorBaseBuilding*>(saves_.GetBuildingWithID(id));
    ASSERT_NE(anchor, nullptr);
    EXPECT_EQ(anchor->currentState, AnchorFloorState::Downed);
    EXPECT_TRUE(anchor->animator->GetBool(AnchorFloorBaseBuilding::kFallTrigger)) << "it drops again";
    EXPECT_FALSE(anchor->anchorCollider->enabled());
    EXPECT_EQ(saves_.GetCountDownedAnchors(), 1);
    EXPECT_FLOAT_EQ(anchor->damagable->health, 100.0f);
    EXPECT_FLOAT_EQ(world().anchorFloors.front().health, 100.0f);
    EXPECT_TRUE(Near(anchor->transform().position(), engine::Vector3{3.0f, 1.0f, 0.0f}));
}

}  // namespace
}  // namespace building_test
