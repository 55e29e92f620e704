/*
 * Waits for the game to bring a shark of its own into a new world, then places the player at two
 * distances from it and compares what the shark's search reports with its hearing distance.
 * Everything runs in one test on the live scene, so the shark goes on swimming between the steps.
 */
#include <gtest/gtest.h>

#include <functional>

#include "content/Content.hpp"
#include "engine/core/Transform.hpp"
#include "game/core/GameManager.hpp"
#include "game/player/FirstPersonController.hpp"
#include "game/player/Player.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/world/EnemyManager.hpp"
#include "game/world/Shark.hpp"
#include "game/world/shark/SharkPlayerSearch.hpp"
#include "tests/apps/driftwood/BootedGameTest.hpp"

namespace {

using Torvane::GameManager;
using Torvane::GameState;

// The booted game in play on a new raft, headless.
class BootedSharkTest : public booted_test::BootedInGameTest {};

TEST_F(BootedSharkTest, ASharkSwimsInTheGameAndHearsAPlayerSwimmingNearIt) {
    EnemyManager& enemies = *EnemyManager::Instance();
    enemies.timerSpawnShark = enemies.totalTimeDead - 1.0f;  // without a shark, one is due at once
    ASSERT_TRUE(
        StepUntil([&] { return enemies.GetCountEnemyType(EnemyManager::EnemyType::Shark) == 1; }, 600))
        << "no shark in the game";
    ASSERT_NE(enemies.GetRandomShark(), nullptr);
    Shark& shark = *enemies.GetRandomShark();
    ASSERT_TRUE(shark.sharkPlayerSearch);
    engine::Transform& body = Player::Instance()->fpsController->transform();
    for (const float away : {6.0f, 40.0f}) {
        // Read again for each distance, since the shark has moved meanwhile. The offset is along x
        // alone.
        const engine::Vector3 sharkAt = shark.transform().position();
        body.SetPosition(engine::Vector3{sharkAt.x + away, -0.5f, sharkAt.z});
        app().Step(2);
        // Both outcomes are covered only while hearDistance lies between 6 and 40.
        EXPECT_EQ(shark.sharkPlayerSearch->IsHearPlayer(), away < shark.sharkPlayerSearch->hearDistance)
            << "a player swimming " << away << " units from the shark";
    }
}

}  // namespace
