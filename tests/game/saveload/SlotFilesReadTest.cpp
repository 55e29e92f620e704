/*
 * Puts raw text into the files of slot 0 and checks what the loaders make of it. The world file
 * goes through WorldUtils into a status and a SavingData, the player files through SaveLoadManager
 * into its table of records. Files have to be in place before the load, and both loads have to be
 * complete when the call returns, since no frame is stepped here.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/SceneObject.hpp"
#include "engine/storage/DeviceFolder.hpp"
#include "engine/storage/Files.hpp"
#include "game/player/Player.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/saveload/WorldUtils.hpp"
#include "game/saveload/z_SaveStore.hpp"
#include "tests/support/TestApp.hpp"

namespace saveload_test {
namespace {

namespace files = engine::files;
using Torvane::z_SaveStore;

constexpr const char* kWorldPath = "Saves/0/SaveData.json?encrypt=true";
// A bare member without braces, so that a case can join it with others into one object.
constexpr const char* kFloor = R"("floors":[{"id":3,"pid":-1,"health":80.0}])";

class SlotFilesReadTest : public testing_support::AppTest {
protected:
    LoadWorldSave LoadWorld() {
        auto load = WorldUtils::LoadSavingDataWorld(kWorldPath);
        EXPECT_TRUE(load.IsCompleted());
        return load.Result();
    }
    void WritePlayer(const std::string& file, const std::string& text) {
        z_SaveStore::Save(std::string_view(text), SaveLoadManager::GetPlayerReadPath(0, file));
    }
    void LoadPlayers() {
        auto load = save_.LoadAllPlayersData(0);
        EXPECT_TRUE(load.IsCompleted());
    }

    SaveLoadManager& save_ = engine::SceneObject::Create("Save").AddComponent<SaveLoadManager>();
};

TEST_F(SlotFilesReadTest, AWorldFileReadsWithItsStatus) {
    struct Case {
        const char* what;
        std::optional<std::string> text;  // none: no file
        LoadWorldSaveStatus status;
        size_t floors;
        int32_t floorLastId;
    };
    // The last two rows turn on timePlayed. Without floors, a world of 1.0 still loads, gets one
    // floor and moves floorLastId from 5 to 6, while 1.01 counts as damaged and comes back with no
    // floors and a floorLastId of 0.
    const Case cases[] = {
        {"no file", std::nullopt, LoadWorldSaveStatus::SaveDoesntExist_CreateNew, 0, 0},
        {"empty file", "", LoadWorldSaveStatus::DamagableSave_CreateNew, 0, 0},
        {"not JSON", "{\"floors\":[", LoadWorldSaveStatus::DamagableSave_CreateNew, 0, 0},
        {"a wrong kind of member", R"({"floorLastId":"many"})", LoadWorldSaveStatus::DamagableSave_CreateNew,
         0, 0},
        {"a raft", std::string("{") + kFloor + R"(,"floorLastId":4,"timePlayed":90.0})",
         LoadWorldSaveStatus::LoadingSuccessfull, 1, 4},
        {"no floor after a second", R"({"floorLastId":5,"timePlayed":1.0})",
         LoadWorldSaveStatus::LoadingSuccessfull, 1, 6},
        {"no floor after more play", R"({"floorLastId":5,"timePlayed":1.01})",
         LoadWorldSaveStatus::DamagableSave_CreateNew, 0, 0},
    };
    for (const Case& c : cases) {
        // Removes the file of the row before, so a row without text finds none wherever it stands
        // in the table.
        files::DeleteDirectoryRecursive(data_.path() / "Saves");
        if (c.text) z_SaveStore::Save(std::string_view(*c.text), kWorldPath);
        const LoadWorldSave loaded = LoadWorld();
        EXPECT_EQ(loaded.loadingStatus, c.status) << c.what;
        const SavingData& world = loaded.savingData;
        ASSERT_TRUE(world.floors) << c.what;
        EXPECT_EQ(world.floors->size(), c.floors) << c.what;
        EXPECT_EQ(world.floorLastId, c.floorLastId) << c.what;
        EXPECT_TRUE(world.gameConfig) << c.what;
        EXPECT_TRUE(world.tutorialData) << c.what;
    }
}

// The play time of 0.5 is low enough for a floorless world to load. The added floor takes id 0, so
// floorLastId, absent from the text, ends at 1.
TEST_F(SlotFilesReadTest, AReadWorldWithoutFloorsGetsTheStartingFloorRecord) {
    z_SaveStore::Save(std::string_view(R"({"timePlayed":0.5})"), kWorldPath);
    const SavingData world = LoadWorld().savingData;
    ASSERT_EQ(world.floors->size(), 1u);
    const SBIFloor& floor = world.floors->front();
    EXPECT_EQ(floor.id, 0);
    EXPECT_EQ(floor.pid, -1);
    EXPECT_EQ(floor.position.y, 1.0f);
    EXPECT_EQ(floor.rotation.y, 25.0f);
    EXPECT_EQ(floor.health, 100.0f);
    EXPECT_EQ(world.floorLastId, 1);
}

// A stored wear of 0 depends on the mode: it becomes Normal in a world that isn't creative and
// None in a creative one. A stored 3 reads as Strong, and null options get the survival wear.
TEST_F(SlotFilesReadTest, TheOptionsOfAReadWorldAreMended) {
    struct Case {
        const char* options;
        DamageItemType wear;
        bool friendlyFire;
        bool creative;
    };
    const Case cases[] = {
        {R"({"DamageItemType":0,"FriendlyFire":true})", DamageItemType::Normal, true, false},
        {R"({"DamageItemType":0,"IsCreativeMode":true})", DamageItemType::None, false, true},
        {R"({"DamageItemType":3})", DamageItemType::Strong, false, false},
        {"null", SurvivalGameConfig().DamageItemType, false, false},
    };
    for (const Case& c : cases) {
        z_SaveStore::Save(std::string("{") + kFloor + R"(,"gameConfig":)" + c.options + "}", kWorldPath);
        // Copies the options out, because the save that LoadWorld returns is gone at the end of
        // this statement.
        const GameConfig options = *LoadWorld().savingData.gameConfig;
        EXPECT_EQ(options.DamageItemType, c.wear) << c.options;
        EXPECT_EQ(options.FriendlyFire, c.friendlyFire) << c.options;
        EXPECT_EQ(options.IsCreativeMode, c.creative) << c.options;
    }
}

// A record's key is its file name without the extension. The empty player file and the text file
// give no record, which leaves two.
TEST_F(SlotFilesReadTest, ThePlayerFilesOfASlotBecomeTheTableByName) {
    LoadPlayers();
    EXPECT_TRUE(save_.playerRecords.empty()) << "no Players folder";
    WritePlayer("player0.json", R"({"nickName":"host","playerStats":{"lvl":4}})");
    WritePlayer("guest-1.json", R"({"nickName":"guest"})");
    WritePlayer("empty.json", "");
    files::WriteAllText(data_.path() / "Saves/0/Players/notes.txt", "not a player");
    // Plants a record with no file behind it. It has to be gone after the load, so the table is
    // rebuilt and not merged.
    save_.playerRecords["stale"];
    LoadPlayers();
    ASSERT_EQ(save_.playerRecords.size(), 2u);
    ASSERT_NE(save_.GetCachedPlayerData("player0"), nullptr);
    EXPECT_EQ(save_.GetCachedPlayerData("player0")->playerStats.lvl, 4);
    EXPECT_EQ(save_.GetCachedPlayerData("guest-1")->nickName, "guest");
    EXPECT_EQ(save_.GetCachedPlayerData("empty"), nullptr);
    EXPECT_EQ(save_.GetCachedPlayerData("stale"), nullptr);
}

TEST_F(SlotFilesReadTest, ADamagedPlayerFileIsKeptAsideBeforeTheLocalPlayerReplacesIt) {
    // The local player has to be set before the load, as its data is what replaces the damaged
    // record.
    Player::SetInstance(&engine::SceneObject::Create("Player").AddComponent<Player>());
    WritePlayer("player0.json", R"({"nickName":["not","text"]})");
    LoadPlayers();
    ASSERT_NE(save_.GetCachedPlayerData("player0"), nullptr);
    EXPECT_EQ(save_.GetCachedPlayerData("player0")->nickName, "");
    EXPECT_TRUE(log().Contains("Error loading player data: ", engine::LogLevel::Error));

    // The copy lands in the device folder and not beside the player file, so the Players folder
    // still lists one JSON file at the end.
    const files::Path device = engine::DeviceFolderOf(data_.path().string());
    const auto copies = files::List(device, "*.damaged*");
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_NE(files::ReadAllBytes(copies[0]),
              files::ReadAllBytes(data_.path() / "Saves/0/Players/player0.json"))
        << "the copy keeps the damaged text, the file holds the new record";
    EXPECT_EQ(files::List(data_.path() / "Saves/0/Players", "*.json").size(), 1u);
}

// This text doesn't even parse, and no player is set to supply a new record, so the name stays out
// of the table.
TEST_F(SlotFilesReadTest, WithoutALocalPlayerADamagedFileGivesNoRecord) {
    WritePlayer("player0.json", "{broken");
    LoadPlayers();
    EXPECT_EQ(save_.GetCachedPlayerData("player0"), nullptr);
    EXPECT_TRUE(log().Contains("Error loading player data. Try 2.: ", engine::LogLevel::Error));
}

}  // namespace
}  // namespace saveload_test
