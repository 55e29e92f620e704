/*
 * Checks that a pier and a metal anchor keep their place and state through a save and reload. Each
 * test builds a piece, compares it with its record in the world data, changes its state, and after
 * SaveAndReload looks the piece up again by id. Both pieces are stored as roots with pid -1, so
 * their records must hold world positions.
 */
#include <gtest/gtest.h>

#include <string>

#include <glm/gtc/epsilon.hpp>

#include "engine/core/Transform.hpp"
#include "engine/serial/Record.hpp"
#include "game/building/pieces/EdgePieces.hpp"
#include "game/devices/pier/PierInteractionObject.hpp"
#include "game/saveload/WorldCreatorHelper.hpp"
#include "tests/game/building/BuildingTestWorld.hpp"

namespace building_test {
namespace {

using Torvane::Building::AnchorMetalBaseBuilding;
using Torvane::Building::PierBaseBuilding;

class EdgePiecesTest : public BuildingTestWorld {};

TEST_F(EdgePiecesTest, APierIsARootRecordAtItsWorldPlaceWhoseGateStateFollowsEveryToggle) {
    auto& pier =
        static_cast<PierBaseBuilding&>(Built(BuildItemId::Pier, engine::Vector3{10.0f, 1.0f, -4.0f}));
    ASSERT_EQ(world().piers.size(), 1u);
    const SBIPier& record = world().piers.front();
    EXPECT_EQ(record.pid, -1);
    EXPECT_TRUE(
        glm::all(glm::epsilonEqual(record.position.ToVector(), engine::Vector3{10.0f, 1.0f, -4.0f}, 1e-5f)));
    EXPECT_FALSE(record.isOpen);

    pier.ToggleOpen();
    EXPECT_TRUE(world().piers.front().isOpen);
    // The id is copied out because the reload replaces the piece; the new one has to be fetched
    // through GetById.
    const int32_t id = pier.id;
    SaveAndReload();
    auto* loaded = dynamic_cast<PierBaseBuilding*>(BasePoolingBuilding::GetById(id));
    ASSERT_NE(loaded, nullptr);
    EXPECT_TRUE(loaded->IsOpen());
    const PierInteractionObject& gate = *loaded->_pierInteractionObject;
    // Turning the up vector and comparing the results avoids comparing quaternions, where q and -q
    // stand for the same rotation.
    const engine::Vector3 hingeUp = gate.rotateTransform->localRotation() * engine::Vector3{0.0f, 1.0f, 0.0f};
    EXPECT_TRUE(glm::all(glm::epsilonEqual(
        hingeUp,
        engine::Euler(engine::Vector3{gate.openXRot, 0.0f, 0.0f}) * engine::Vector3{0.0f, 1.0f, 0.0f},
        1e-4f)))
        << "the hinged part turned about x to the open angle";
    EXPECT_TRUE(glm::all(
        glm::epsilonEqual(loaded->transform().position(), engine::Vector3{10.0f, 1.0f, -4.0f}, 1e-4f)));
    loaded->ToggleOpen();
    EXPECT_FALSE(world().piers.front().isOpen);

    // The gate was closed just before, so this toggle opens it with no record left to write to.
    world().piers.clear();
    loaded->ToggleOpen();
    EXPECT_TRUE(loaded->IsOpen()) << "without a record only the piece changes";
}

TEST_F(EdgePiecesTest, AMetalAnchorSavedDownLoadsDownCountedAndAtFullHealth) {
    BasePoolingBuilding& floor = Built(BuildItemId::Floor, engine::Vector3{0.0f, 1.0f, 0.0f});
    // The anchor is a child of the floor: local (0.5, 0.1, 0.5) on a floor at height 1 gives the
    // world place (0.5, 1.1, 0.5) expected after loading. Its record still has pid -1.
    auto& anchor = static_cast<AnchorMetalBaseBuilding&>(
        Built(BuildItemId::AnchorMetal, engine::Vector3{0.5f, 0.1f, 0.5f}, &floor.transform()));
    ASSERT_EQ(world().anchorMetals.size(), 1u);
    EXPECT_EQ(world().anchorMetals.front().pid, -1);
    EXPECT_EQ(world().anchorMetals.front().state, AnchorFloorState::ReadyToDown);
    EXPECT_EQ(saves_.GetCountDownedAnchors(), 0);

    anchor.Use();
    EXPECT_EQ(anchor.currentState, AnchorFloorState::Downed);
    // Copies the lowered state into the record before the reload, which restores the anchor from
    // it.
    anchor.WriteSavingData(world().anchorMetals.front());
    // A damaged value in the record shows that loading sets full health: both the record and the
    // loaded piece must read 100, not 30.
    world().anchorMetals.front().health = 30.0f;
    const int32_t id = anchor.id;
    SaveAndReload();
    auto* loaded = dynamic_cast<AnchorMetalBaseBuilding*>(BasePoolingBuilding::GetById(id));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->currentState, AnchorFloorState::Downed);
    EXPECT_EQ(saves_.GetCountDownedAnchors(), 1);
    EXPECT_FLOAT_EQ(world().anchorMetals.front().health, 100.0f);
    // Stops the test here if the piece has no damagable, since the next line dereferences it.
    ASSERT_TRUE(loaded->damagable);
    EXPECT_FLOAT_EQ(loaded->damagable->health, 100.0f);
    EXPECT_TRUE(
        glm::all(glm::epsilonEqual(loaded->transform().position(), engine::Vector3{0.5f, 1.1f, 0.5f}, 1e-4f)))
        << "back at its world place";

    loaded->Use();
    EXPECT_EQ(loaded->currentState, AnchorFloorState::ReadyToDown) << "raised, it can be lowered again";
    loaded->Use();
    EXPECT_EQ(loaded->currentState, AnchorFloorState::Downed);
}

}  // namespace
}  // namespace building_test
