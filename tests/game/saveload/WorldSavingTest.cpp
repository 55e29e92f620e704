/*
 * Checks what the save manager puts on disk, and under which conditions. The fixture makes a local
 * player, a manager and a world with some play time; a test then sets flags, slot, room state or
 * records, starts a save or calls a file helper, and looks at the files under the app's data
 * folder. A save yields three kinds of file in the slot's folder: the world document, one file per
 * player record and a short summary. The player instance, the room state and the current slot are
 * static, so a test sets them before it saves.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.hpp"
#include "engine/render/ImageConversion.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/serial/Record.hpp"
#include "engine/storage/Files.hpp"
#include "game/core/GameManager.hpp"
#include "game/network/LobbyController.hpp"
#include "game/player/Player.hpp"
#include "game/player/PlayerSpawner.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/saveload/z_SaveStore.hpp"
#include "game/utils/singletons/NetworkRoomPresence.hpp"
#include "game/world/WeatherManager.hpp"
#include "tests/support/TestApp.hpp"

namespace saveload_test {
namespace {

namespace files = engine::files;
using Torvane::z_SaveStore;

// Member initializers run before the constructor body, so save_ already exists when the body fills
// in its SavingData. The data folder, the app and the log come from AppTest.
class WorldSavingTest : public testing_support::AppTest {
protected:
    WorldSavingTest() {
        player_ = &engine::SceneObject::Create("Player").AddComponent<Player>();
        // A save needs a local player: without this instance no world file would appear, and the
        // tests that expect one would fail.
        Player::SetInstance(player_);
        save_.SavingData.ResetSave();
        save_.SavingData.gameConfig = SurvivalGameConfig();
        // Play time above zero lets a save pass when checkPlayedTime is true. Tests that pass true
        // rely on this 12.5 unless they set their own time.
        save_.SavingData.timePlayed = 12.5f;
    }

    bool Written(const std::string& relative) const { return files::FileExists(data_.path() / relative); }
    std::string Text(const std::string& relative) const {
        // A file that cannot be read gives an empty text, so a test that must tell a missing file
        // from a blank one asks Written instead.
        return files::ReadAllText(data_.path() / relative).value_or("");
    }

    Player* player_ = nullptr;
    SaveLoadManager& save_ = engine::SceneObject::Create("Save").AddComponent<SaveLoadManager>();
};

TEST_F(WorldSavingTest, TheFlagsDecideWhetherAnUnplayedWorldIsWritten) {
    struct Case {
        bool checkPlayedTime;
        float timePlayed;
        bool written;
    };
    // With the check on, zero and negative times both count as unplayed and 0.5 is enough. With it
    // off, even a time of 0 is written.
    const Case cases[] = {{true, 0.0f, false}, {true, -1.0f, false}, {true, 0.5f, true}, {false, 0.0f, true}};
    for (const Case& c : cases) {
        // Files left by the previous case would make Written true for a save that was refused, so
        // each case starts without the folder.
        files::DeleteDirectoryRecursive(data_.path() / "Saves");
        save_.SavingData.timePlayed = c.timePlayed;
        save_.SaveAll(c.checkPlayedTime, false);
        EXPECT_EQ(Written("Saves/0/SaveData.json"), c.written) << c.checkPlayedTime << " " << c.timePlayed;
        // The summary follows the same decision as the world: either both files are there or
        // neither is.
        EXPECT_EQ(Written("Saves/0/saveDataMeta.json"), c.written);
    }
}

TEST_F(WorldSavingTest, OnlyTheOwnerOfTheWorldWritesIt) {
    struct Case {
        const char* peer;
        bool inRoom;
        bool master;
        bool pvp;
        bool written;
    };
    // The host rows differ only in the PvP flag, which shows that being master client is not
    // enough. The guest row differs from the co-op host only in the master flag.
    const Case cases[] = {{"offline", false, true, false, true},
                          {"host of a co-op room", true, true, false, true},
                          {"guest", true, false, false, false},
                          {"host of a PvP room", true, true, true, false}};
    for (const Case& c : cases) {
        files::DeleteDirectoryRecursive(data_.path() / "Saves");
        NetworkRoomPresence::Get().inRoom = [&c] { return c.inRoom; };
        LobbyController::room().isMasterClient = c.master;
        LobbyController::room().isPvPRoom = c.pvp;
        // The query and the save must agree, so the expected value is checked once through
        // CanSaveWorldInfo and again through the file that SaveAll leaves.
        EXPECT_EQ(save_.CanSaveWorldInfo(), c.written) << c.peer;
        save_.SaveAll(true, false);
        EXPECT_EQ(Written("Saves/0/SaveData.json"), c.written) << c.peer;
    }
}

TEST_F(WorldSavingTest, WithoutALocalPlayerNothingIsWritten) {
    // The static instance is cleared before its object is destroyed, so it does not keep pointing
    // at a dead player. player_ must not be used after the next line.
    Player::SetInstance(nullptr);
    engine::DestroyImmediate(player_->gameObject());
    // The time check is off, so the missing player is what stops this save.
    save_.SaveAll(false, false);
    EXPECT_FALSE(Written("Saves/0/SaveData.json"));
}

TEST_F(WorldSavingTest, TheSlotsFilesHoldTheDocumentThePlayersAndTheSummary) {
    SaveLoadManager::SetSlotSave(2);
    save_.SavingData.floorLastId = 4;
    // The summary takes its level from the record under "player0". The second record is there to
    // show that a guest gets a file as well.
    save_.playerRecords["player0"].playerStats.lvl = 7;
    save_.playerRecords["1b4e28ba-2fa1-11d2-883f-0016d3cca427"].nickName = "guest";
    int announced = 0;
    // The handler runs inside SaveAll, while the slot folder is still without a world file. A
    // subscriber can therefore still change the data that is about to be written.
    SaveLoadManager::GameWorldSaved().Subscribe([&] {
        ++announced;
        EXPECT_FALSE(Written("Saves/2/SaveData.json")) << "announced before any file is written";
    });
    save_.SaveAll(true, false);
    EXPECT_EQ(announced, 1);

    ::SavingData world;
    // ASSERT rather than EXPECT, because the checks below would read a default document if the
    // parse failed.
    ASSERT_TRUE(engine::DeserializeRecord(Text("Saves/2/SaveData.json"), world));
    EXPECT_EQ(world.floorLastId, 4);
    EXPECT_FLOAT_EQ(world.timePlayed, 12.5f);
    EXPECT_TRUE(Written("Saves/2/Players/player0.json"));
    EXPECT_TRUE(Written("Saves/2/Players/1b4e28ba-2fa1-11d2-883f-0016d3cca427.json"));
    SavingMetaData meta;
    ASSERT_TRUE(engine::DeserializeRecord(Text("Saves/2/saveDataMeta.json"), meta));
    EXPECT_EQ(meta.playerLevel, 7);
    EXPECT_EQ(meta.floorLastId, 4);
    EXPECT_TRUE(meta.hungerThirst);
}

TEST_F(WorldSavingTest, AKeyOutsideTheAllowListGetsNoFileAndTheOthersAreWritten) {
    // The longest key that still gets a file has 128 characters; the list below holds one of 129,
    // just past the limit.
    const std::string longest(128, 'k');
    const std::vector<std::string> refused = {
        "", "../player0", "a/b", "a\\b", "C:x", "..", "two words", std::string(129, 'k'), "name.json"};
    // operator[] creates the record, so the refused keys really are in the table when the save
    // goes through it.
    for (const std::string& key : refused) save_.playerRecords[key].nickName = "kept";
    save_.playerRecords["player0"].nickName = "host";
    save_.playerRecords[longest].nickName = "long";
    save_.SaveAll(true, false);

    EXPECT_TRUE(Written("Saves/0/Players/player0.json"));
    EXPECT_TRUE(Written("Saves/0/Players/" + longest + ".json"));
    const std::vector<files::Path> players = files::List(data_.path() / "Saves/0/Players", "*");
    // The exact count also catches a refused key that was written under a changed name: only
    // player0 and the long key may appear.
    EXPECT_EQ(players.size(), 2u);
    EXPECT_FALSE(Written("Saves/player0.json"));
    for (const std::string& key : refused) {
        EXPECT_FALSE(SaveLoadManager::IsFileNameSaveKey(key)) << key;
        // at() throws for a missing key, whereas operator[] would quietly create it and hide a
        // lost record.
        EXPECT_EQ(save_.playerRecords.at(key).nickName, "kept") << "stays in the table";
    }
    EXPECT_TRUE(log().Contains("kept in memory only", engine::LogLevel::Warning));
}

TEST_F(WorldSavingTest, ASplitSaveWritesOneKindOfFilePerFrame) {
    // The bare lookup adds a default record; without it there would be no player file to wait for.
    save_.playerRecords["player0"];
    // The second argument asks for the split save. The world document is written within this call,
    // the player files in the next frame and the summary in the frame after that.
    save_.SaveAll(true, true);
    EXPECT_TRUE(save_.IsSplitSaveRunning());
    EXPECT_TRUE(Written("Saves/0/SaveData.json"));
    EXPECT_FALSE(Written("Saves/0/Players/player0.json"));
    // The world file is already written, so this value can only show up in a later stage. It is
    // replaced by 30 before the summary's frame, which tells the three moments apart: 12.5, 20 and
    // 30.
    save_.SavingData.timePlayed = 20.0f;
    app().Step();
    EXPECT_TRUE(Written("Saves/0/Players/player0.json"));
    EXPECT_FALSE(Written("Saves/0/saveDataMeta.json"));
    save_.SavingData.timePlayed = 30.0f;
    app().Step();
    // The running flag drops in the same frame that writes the summary, not one frame later.
    EXPECT_FALSE(save_.IsSplitSaveRunning());
    SavingMetaData meta;
    ASSERT_TRUE(engine::DeserializeRecord(Text("Saves/0/saveDataMeta.json"), meta));
    EXPECT_FLOAT_EQ(meta.playedTime, 30.0f) << "the summary shows the play time of its own frame";
}

TEST_F(WorldSavingTest, ASaveOnAnIslandKeepsTheWeatherRecordOfTheRaft) {
    auto& weather = engine::SceneObject::Create("Weather").AddComponent<WeatherManager>();
    auto& manager = engine::SceneObject::Create("GameManager").AddComponent<Torvane::GameManager>();
    weather.days = 5;
    manager.IsIsland = true;
    save_.SaveAll(true, false);
    // The manager already counts 5 days, so a 0 here shows that the island save left the stored
    // record alone. The second save, off the island, copies the 5.
    EXPECT_EQ(save_.SavingData.weatherStats->days, 0);
    manager.IsIsland = false;
    save_.SaveAll(true, false);
    EXPECT_EQ(save_.SavingData.weatherStats->days, 5);
}

TEST_F(WorldSavingTest, ARespawnSavesWhileTheManagerIsEnabled) {
    // The fixture enabled the manager before a spawner existed. Switching it off and on again
    // gives it an enabling at which the spawner can be found.
    save_.gameObject().SetActive(false);
    auto& spawner = engine::SceneObject::Create("PlayerSpawner").AddComponent<PlayerSpawner>();
    save_.gameObject().SetActive(true);
    spawner.OnPlayerRespawn.Raise();
    EXPECT_TRUE(Written("Saves/0/SaveData.json"));

    // The file of the first respawn must go, or the last check would find it and fail although the
    // disabled manager wrote nothing.
    files::DeleteDirectoryRecursive(data_.path() / "Saves");
    save_.gameObject().SetActive(false);
    spawner.OnPlayerRespawn.Raise();
    EXPECT_FALSE(Written("Saves/0/SaveData.json"));
}

TEST_F(WorldSavingTest, QuittingSavesThePlayedWorld) {
    engine::SceneObject::Create("z_SaveStore").AddComponent<z_SaveStore>();
    // No test line calls SaveAll here; the save has to come from quitting with the store present,
    // and the fixture's 12.5 makes the world a played one.
    app().Quit();
    EXPECT_TRUE(Written("Saves/0/SaveData.json"));
}

TEST_F(WorldSavingTest, TheFileHelpersWriteUnderSavesThroughATemporaryFile) {
    EXPECT_EQ(SaveLoadManager::PrepareFilename("slot.json", false), "Saves/slot.json");
    // Encryption travels as a suffix of the name, and the store reads it from there. It is not
    // part of the file name on disk: both variants end up in Saves/slot.json.
    EXPECT_EQ(SaveLoadManager::PrepareFilename("slot.json", true), "Saves/slot.json?encrypt=true");
    for (const bool encrypt : {false, true}) {
        files::DeleteDirectoryRecursive(data_.path() / "Saves");
        EXPECT_FALSE(SaveLoadManager::HasSave("slot.json", encrypt));
        SaveLoadManager::WriteFile("slot.json", "first", true, encrypt);
        // The second write meets an existing file, so the step that replaces the old one is tested
        // too.
        SaveLoadManager::WriteFile("slot.json", "second", true, encrypt);
        EXPECT_TRUE(SaveLoadManager::HasSave("slot.json", encrypt));
        EXPECT_EQ(z_SaveStore::LoadJsonSync(SaveLoadManager::PrepareFilename("slot.json", encrypt)),
                  "second");
        EXPECT_FALSE(Written("Saves/slot.jsonTemp")) << "the temporary file was renamed over the old one";
        // Checks both directions at once: the plain file must read "second" on disk, and the
        // encrypted one must not, although LoadJsonSync returns "second" for both.
        EXPECT_EQ(Text("Saves/slot.json") == "second", !encrypt);
    }
}

TEST_F(WorldSavingTest, TheSummaryTakesTheWorldsOptionsAndTheHostsLevel) {
    ::SavingData document;
    document.weatherStats = BSIWeatherStats{};
    document.weatherStats->days = 9;
    GameConfig options = CreativeGameConfig();
    options.StartingResources = StartingResources::Infinity;
    options.FriendlyFire = true;
    document.gameConfig = options;
    document.timePlayed = 3.5f;
    document.floorLastId = 11;
    // The options, days, time and floor id come from the document passed in, while the level comes
    // from the manager's own playerRecords. That is why adding a record below changes the result
    // for the same document.
    SavingMetaData meta = save_.GetMetaFromSave(document);
    EXPECT_EQ(meta.daysGone, 9);
    EXPECT_TRUE(meta.isCreative);
    EXPECT_TRUE(meta.endlessResources);
    EXPECT_TRUE(meta.friendlyFire);
    EXPECT_FLOAT_EQ(meta.playedTime, 3.5f);
    EXPECT_EQ(meta.floorLastId, 11);
    EXPECT_EQ(meta.playerLevel, 0) << "no host record";
    save_.playerRecords["player0"].playerStats.lvl = 3;
    EXPECT_EQ(save_.GetMetaFromSave(document).playerLevel, 3);

    struct Case {
        float playedTime;
        int32_t floorLastId;
        bool empty;
    };
    // A summary is empty only when both values are zero: half a second of play or a single floor
    // id is enough to make it count.
    for (const Case c : {Case{0.0f, 0, true}, Case{0.5f, 0, false}, Case{0.0f, 1, false}}) {
        meta.playedTime = c.playedTime;
        meta.floorLastId = c.floorLastId;
        EXPECT_EQ(meta.IsEmpty(), c.empty) << c.playedTime << " " << c.floorLastId;
    }
}

TEST_F(WorldSavingTest, ASlotIsBackedUpOnceWithItsJsonFilesAndPlayers) {
    save_.playerRecords["player0"];
    SaveLoadManager::SetSlotSave(1);
    save_.SaveAll(true, false);
    // A picture next to the JSON files shows that the backup picks files by kind and does not copy
    // the whole folder.
    files::WriteAllText(data_.path() / "Saves/1/preview.jpg", "picture");

    EXPECT_TRUE(save_.TryCreateBackupSave(1));
    EXPECT_TRUE(Written("Saves/Backups/1/SaveData.json"));
    EXPECT_TRUE(Written("Saves/Backups/1/saveDataMeta.json"));
    EXPECT_TRUE(Written("Saves/Backups/1/Players/player0.json"));
    EXPECT_FALSE(Written("Saves/Backups/1/preview.jpg"));

    // The slot changes after its backup was made, so a second copy would overwrite the good state
    // with the damaged one. The refusal protects the first backup.
    files::WriteAllText(data_.path() / "Saves/1/SaveData.json", "damaged again");
    EXPECT_FALSE(save_.TryCreateBackupSave(1)) << "a slot has one backup until it is restored";
    EXPECT_NE(Text("Saves/Backups/1/SaveData.json"), "damaged again");

    EXPECT_FALSE(save_.TryCreateBackupSave(5)) << "no slot folder, no backup";
    EXPECT_FALSE(files::DirectoryExists(data_.path() / "Saves/Backups/5"));
}

TEST_F(WorldSavingTest, DeletingASlotRemovesItsFolderAndKeepsItsBackup) {
    save_.playerRecords["player0"];
    SaveLoadManager::SetSlotSave(2);
    save_.SaveAll(true, false);
    ASSERT_TRUE(save_.TryCreateBackupSave(2));

    SaveLoadManager::DeleteSaveSlot(2);
    // Backups lie in Saves/Backups, beside the slot folders and not inside them, so removing
    // Saves/2 as a whole leaves the copy intact.
    EXPECT_FALSE(files::DirectoryExists(data_.path() / "Saves/2"));
    EXPECT_TRUE(Written("Saves/Backups/2/SaveData.json"));
    SaveLoadManager::DeleteSaveSlot(2);
    EXPECT_FALSE(log().Contains("could not be deleted")) << "a missing folder is no failure";
}

TEST_F(WorldSavingTest, ASlotPreviewIsTheJpegElseThePngAsAPictureOfItsTexture) {
    auto loaded = [](int32_t slot) {
        auto load = SaveLoadManager::LoadPreviewSlot(slot);
        // The load is expected to be complete without a frame passing, and Result is read straight
        // after.
        EXPECT_TRUE(load.IsCompleted());
        return load.Result();
    };
    EXPECT_EQ(loaded(0), nullptr) << "no picture";

    // The two pictures differ in width, 4 against 8, so the width of the sprite tells which file
    // was loaded.
    const engine::Texture2D png(4, 3, engine::TextureFormat::RGB24, false);
    z_SaveStore::Save(engine::EncodeToPNG(png), SaveLoadManager::GetPreviewSlotPath(0, "png"));
    std::shared_ptr<engine::Sprite> picture = loaded(0);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->rect().width, 4.0f);
    EXPECT_EQ(picture->pivot(), engine::Vector2(0.0f, 0.0f));
    EXPECT_EQ(picture->pixelsPerUnit(), 100.0f);

    const engine::Texture2D jpeg(8, 8, engine::TextureFormat::RGB24, false);
    SaveLoadManager::SavePreviewForSlot(0, engine::EncodeToJPG(jpeg, 70));
    EXPECT_TRUE(Written("Saves/0/preview.jpg"));
    picture = loaded(0);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->rect().width, 8.0f) << "the JPEG comes first";

    // The valid PNG is still in the slot, yet the result is null: the PNG steps in when the JPEG
    // is absent, not when it is damaged.
    files::WriteAllText(data_.path() / "Saves/0/preview.jpg", "not a picture");
    EXPECT_EQ(loaded(0), nullptr);
    EXPECT_TRUE(log().Contains("The preview of slot 0 could not be loaded"));
}

TEST_F(WorldSavingTest, ThePlayTimeOfAWorldText) {
    EXPECT_EQ(SaveLoadManager::GetPlayedTime(""), 0.0f);
    EXPECT_EQ(SaveLoadManager::GetPlayedTime(R"({"timePlayed":42.5})"), 42.5f);
    // Text that does not parse gives 0 instead of an error, the same value as a world that was
    // never played.
    EXPECT_EQ(SaveLoadManager::GetPlayedTime("{not json"), 0.0f);
}

}  // namespace
}  // namespace saveload_test
