/*
 * Drives a player in a test world and checks what its root does for the rest of the game: turning
 * zero health into game states, naming its save, filling the save data and judging whether a point
 * is seen. The tests write the player's parts directly, step the app where time matters, and read
 * the result from the manager or the returned value.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include "engine/render/Camera.hpp"
#include "tests/game/player/PlayerTestWorld.hpp"

namespace player_test {
namespace {

using Torvane::GameState;

using PlayerRootTest = PlayerTestWorld;

// The two waits bracket the delay: after the frame of the death the state still holds at 0.3 s and
// has moved on by 0.45 s.
TEST_F(PlayerRootTest, DeathSetsPreDeadInItsFrameAndDeadAfterTheDelay) {
    player_.Stats->currentHealth = 0.0f;
    app().Step(1);
    EXPECT_EQ(manager_.gameState(), GameState::PreDead);
    app().StepSeconds(0.3f);
    EXPECT_EQ(manager_.gameState(), GameState::PreDead);
    app().StepSeconds(0.15f);
    EXPECT_EQ(manager_.gameState(), GameState::Dead);
    EXPECT_TRUE(ui_.DeadWindow->isOpen());
}

TEST_F(PlayerRootTest, ADeathWhileAWindowIsOpenWaitsForPlay) {
    manager_.ChangeState(GameState::InventoryMenu);
    ASSERT_EQ(manager_.gameState(), GameState::InventoryMenu);
    // Three frames in the menu leave the death unhandled; the first frame after InGame returns
    // acts on it.
    player_.Stats->currentHealth = 0.0f;
    app().Step(3);
    EXPECT_EQ(manager_.gameState(), GameState::InventoryMenu);
    manager_.ChangeState(GameState::InGame);
    app().Step(1);
    EXPECT_EQ(manager_.gameState(), GameState::PreDead);
}

TEST_F(PlayerRootTest, ALivingPlayerLeavesTheGameInPlay) {
    app().Step(3);
    EXPECT_EQ(manager_.gameState(), GameState::InGame);
}

TEST_F(PlayerRootTest, OfflineTheSaveKeyIsPlayerZeroAndTheUserIdIsMadeOnce) {
    EXPECT_EQ(player_.GetPlayerSaveName(), "player0");
    const std::string id = player_.GetNetUserId();
    ASSERT_EQ(id.size(), 36u);
    // Together with the length of 36, the lower case and the 4 at index 14, these hyphens give the
    // text form of a version 4 UUID.
    for (size_t i : {8u, 13u, 18u, 23u}) EXPECT_EQ(id[i], '-');
    EXPECT_TRUE(std::none_of(id.begin(), id.end(),
                             [](char c) { return std::isupper(static_cast<unsigned char>(c)); }));
    EXPECT_EQ(id[14], '4');
    EXPECT_EQ(player_.GetNetUserId(), id);
    EXPECT_EQ(player_.GetPlayerSaveName(), "player0") << "a saved user id does not change the offline key";
}

TEST_F(PlayerRootTest, SaveDataCarriesThePoseTheCellsAndTheStatistics) {
    player_.fpsController->transform().SetPosition({3.0f, 1.0f, -2.0f});
    player_.cameraControll->rotateX->SetLocalEulerAngles({10.0f, 0.0f, 0.0f});
    player_.cameraControll->rotateY->SetLocalEulerAngles({0.0f, 30.0f, 0.0f});
    const PlayerSaveData data = player_.GetSaveData();
    EXPECT_EQ(data.playerKey, "player0");
    EXPECT_NEAR(data.playerPos.x, 3.0f, 1e-4f);
    EXPECT_NEAR(data.playerPos.z, -2.0f, 1e-4f);
    EXPECT_NEAR(data.playerRotation.x, 10.0f, 1e-3f);
    EXPECT_NEAR(data.playerRotation.y, 30.0f, 1e-3f);
    EXPECT_EQ(data.playerRotation.z, 0.0f);
    // The pointers are equal, so the save data refers to the live statistics and a later change to
    // them shows in it too.
    EXPECT_EQ(data.stats.get(), player_.Stats.get());
    EXPECT_EQ(data.mainInventory.size(), player_.Inventory->inventoryCells.size());
}

TEST_F(PlayerRootTest, ThePointSeenDependsOnRadiusAndView) {
    engine::SceneObject& cameraObject = engine::SceneObject::Create("MainCamera");
    cameraObject.SetTag("MainCamera");
    cameraObject.AddComponent<engine::Camera>();
    player_.fpsController->transform().SetPosition({0.0f, 0.0f, 0.0f});
    const engine::Vector3 ahead{0.0f, 0.0f, 5.0f};
    EXPECT_TRUE(player_.IsSeePointInRadius(ahead, 5.0f)) << "a point at the radius counts as inside";
    EXPECT_FALSE(player_.IsSeePointInRadius(ahead, 4.9f));
    // This point is about 10.05 away, well inside 20, so only the view can reject it.
    EXPECT_FALSE(player_.IsSeePointInRadius({10.0f, 0.0f, 1.0f}, 20.0f)) << "outside the view";
}

}  // namespace
}  // namespace player_test
