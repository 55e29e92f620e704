/*
 * Puts one lost raft into a running game and follows its movement state while the player is warped
 * onto its floor and then back to where they stood. The raft should go from MoveToDespawn to
 * Stopped and back again, with its indicator shown while it drifts and hidden while it is stopped.
 * The steps build on one another, so both waits for a state end the test if they fail.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Find.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/VectorMath.hpp"
#include "game/building/BasePoolingBuilding.hpp"
#include "game/building/BuildItemId.hpp"
#include "game/player/FirstPersonController.hpp"
#include "game/player/Player.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/IndicatorController.hpp"
#include "game/world/LostDovo.hpp"
#include "game/world/TransportManager.hpp"
#include "game/world/lostrafts/LostDovoMovement.hpp"
#include "game/world/lostrafts/LostDovoSchedule.hpp"
#include "tests/apps/driftwood/BootedGameTest.hpp"

namespace {

using Torvane::Building::BasePoolingBuilding;
using Torvane::Building::Enums::BuildItemId;
using Torvane::LostRafts::LostDovoMovementState;

// The booted game in play on a new raft, headless.
class BootedLostRaftTest : public booted_test::BootedInGameTest {};

TEST_F(BootedLostRaftTest, ALostRaftDriftsPastAndStopsWhileThePlayerStandsOnIt) {
    TransportManager* manager = TransportManager::Instance();
    ASSERT_TRUE(manager && manager->lostDovoSchedule) << "the game scene has no lost-raft schedule";
    manager->lostDovoSchedule->SpawnLostDovo();
    app().Step(2);
    const std::vector<LostDovo*> rafts = engine::FindObjectsOfType<LostDovo>();
    ASSERT_EQ(rafts.size(), 1u);
    LostDovo& raft = *rafts.front();
    ASSERT_TRUE(raft.IsBuilt());
    LostDovoMovement& drift = *raft.DovoMovement();
    EXPECT_EQ(drift.currentState, LostDovoMovementState::MoveToDespawn);
    EXPECT_TRUE(Ui().IndicatorController->LostDovoIndicator->IsActive());
    // The loop keeps the last Floor piece it meets. Which one it is does not matter, as the player
    // only needs some floor of this raft underfoot.
    BasePoolingBuilding* floor = nullptr;
    for (BasePoolingBuilding* piece : raft.GetComponentsInChildren<BasePoolingBuilding>())
        if (piece->buildItemId == BuildItemId::Floor) floor = piece;
    ASSERT_NE(floor, nullptr);

    FirstPersonController& body = *Player::Instance()->fpsController;
    // Taken before the warp, so that the return trip ends off the raft.
    const engine::Vector3 home = body.transform().position();
    body.WarpToPosition(floor->transform().position() + engine::Vector3{0.0f, 1.2f, 0.0f});
    ASSERT_TRUE(StepUntil([&] { return drift.currentState == LostDovoMovementState::Stopped; }, 30))
        << "the player on the lost raft did not stop it";
    // Read only once the state is Stopped, so the exact comparison 30 steps later shows that no
    // drift is left over.
    const engine::Vector3 stoppedAt = drift.transform().position();
    app().Step(30);
    EXPECT_EQ(drift.transform().position(), stoppedAt);
    EXPECT_FALSE(Ui().IndicatorController->LostDovoIndicator->IsActive());

    body.WarpToPosition(home);
    ASSERT_TRUE(StepUntil([&] { return drift.currentState == LostDovoMovementState::MoveToDespawn; }, 30))
        << "stepping off did not let it drift";
    app().Step(10);
    // Measured from the stopping point, so this asks for real movement and not just a changed
    // state.
    EXPECT_GT(engine::Distance(drift.transform().position(), stoppedAt), 0.5f);
    EXPECT_EQ(Errors(), "");
}

}  // namespace
