/*
 * Boots the real content into the raft scene, saves the new world, empties the save data in memory
 * and reloads it in the same running app. The floor's id and the played time are carried across as
 * evidence, since after the wipe they can come back only from the saved file. The count of live
 * floors shows that the old raft was cleared before the saved one was built.
 */
#include <gtest/gtest.h>

#include "content/Content.hpp"
#include "content/scenes/GameScenes.hpp"
#include "engine/core/SceneManager.hpp"
#include "game/building/BasePoolingBuilding.hpp"
#include "game/building/BuildItemId.hpp"
#include "game/player/Player.hpp"
#include "game/player/PlayerSpawner.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/saveload/z_SaveStore.hpp"
#include "tests/support/TestApp.hpp"

namespace saveload_test {
namespace {

using Torvane::Building::BasePoolingBuilding;
using Torvane::Building::Enums::BuildItemId;

size_t LiveFloors() {
    size_t count = 0;
    // The cache can hold empty entries, which are skipped before the piece's type is read.
    for (const auto& piece : BasePoolingBuilding::Cache())
        if (piece && piece->buildItemId == BuildItemId::Floor) ++count;
    return count;
}

// The whole game booted into the raft scene: its new world is saved and loaded back in the running
// app.
class BootedWorldRoundTripTest : public testing_support::AppTest {};

TEST_F(BootedWorldRoundTripTest, ANewWorldSavedAndLoadedAgainComesBack) {
    // Content and scenes must be registered before the boot scene is loaded by name, and the
    // frames that follow let it run on to the raft scene.
    content::RegisterAll(app());
    content::RegisterGameScenes(app());
    app().scenes().LoadScene(content::kBootScene);
    app().Step(20);
    SaveLoadManager* save = SaveLoadManager::Instance();
    ASSERT_NE(save, nullptr);
    ASSERT_TRUE(save->initialized);
    ASSERT_EQ(LiveFloors(), 1u) << "a new world starts with one floor";
    // The id is noted before saving, because a count of one floor alone could not tell the saved
    // floor from a fresh one.
    const int32_t firstFloor = save->SavingData.floors->front().id;
    ASSERT_NE(PlayerSpawner::Instance(), nullptr);
    PlayerSpawner::Instance()->Spawn();
    ASSERT_NE(Player::Instance(), nullptr);
    // An arbitrary value that a new world would not have, to be recognised after the reload.
    save->SavingData.timePlayed = 42.0f;
    save->SaveAll(false, false);
    EXPECT_TRUE(Torvane::z_SaveStore::Exists(SaveLoadManager::GetSavingWorldPath(0) + "?encrypt=true"));

    save->SavingData = {};
    // The reload runs over several frames, so the app is stepped before its completion is checked.
    auto reload = save->ReloadCurrentGame();
    app().Step(2);
    ASSERT_TRUE(reload.IsCompleted());
    reload.Result();
    EXPECT_FLOAT_EQ(save->SavingData.timePlayed, 42.0f);
    ASSERT_TRUE(save->SavingData.floors);
    ASSERT_EQ(save->SavingData.floors->size(), 1u);
    EXPECT_EQ(save->SavingData.floors->front().id, firstFloor);
    // If the old raft had stayed in place next to the loaded one, this count would be 2.
    EXPECT_EQ(LiveFloors(), 1u) << "the old raft went back to the pool and the saved one stands";
    EXPECT_FALSE(log().Contains("Error", engine::LogLevel::Error));
}

}  // namespace
}  // namespace saveload_test
