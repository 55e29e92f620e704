/*
 * Tests the singletons that keep a record as JSON on disk: file naming, folders, migration from
 * the older z_SaveStore, damaged files, auto-save and a change of player. The first call of
 * model() loads the record, and Save writes it back once it has been loaded. Most tests prepare
 * files, create a store with Make, call model() and then read the disk directly. Making a second
 * component of the same type stands for the next start of the game.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.hpp"
#include "game/saveload/z_SaveStore.hpp"
#include "game/utils/savable/SavableSingleton.hpp"
#include "game/utils/savable/z_SavableSingleton.hpp"
#include "tests/support/TestApp.hpp"

namespace savable_test {
namespace {

namespace files = engine::files;
using Torvane::z_SaveStore;

struct MoneyData {
    int32_t coins = 0;
    int32_t gems = 0;
};
// The listed names become the JSON keys, in this order, which is why the tests can compare whole
// file texts.
DRIFTWOOD_FIELDS(MoneyData, coins, gems)

class MoneyManager : public Torvane::z_SavableSingleton<MoneyManager, MoneyData> {
public:
    int loads = 0;
    // A path in the older store. When that file exists, the first load migrates it to the new
    // place.
    std::optional<std::string> filenameOld() const override { return "Saves/money.save"; }

protected:
    void OnAfterLoad() override { ++loads; }
};

class z_ShopControllerManager : public Torvane::z_SavableSingleton<z_ShopControllerManager, MoneyData> {};
class ManagerX : public Torvane::z_SavableSingleton<ManagerX, MoneyData> {};
class Plain : public Torvane::z_SavableSingleton<Plain, MoneyData> {};

class RateUsManager : public Torvane::z_SavableSingleton<RateUsManager, MoneyData> {
public:
    // Device keeps the file directly in the Game folder, outside the player's Synced folder.
    z_FileSystemType fileSystemType() const override { return z_FileSystemType::Device; }
};

class SavableSingletonTest : public testing_support::AppTest {
protected:
    // The folder name is part of the synced path, so it is set before a store loads; Synced below
    // spells out the same name.
    SavableSingletonTest() { z_FileSystemManager::Instance()->SetPlayerFolder("Xxdafw6840"); }

    template <class T>
    T& Make() {
        return engine::SceneObject::Create("store").AddComponent<T>();
    }
    files::Path Synced(const std::string& name) const {
        return data_.path() / "Game/Xxdafw6840/Synced" / name;
    }
    std::string Text(const files::Path& path) const { return files::ReadAllText(path).value_or("<none>"); }
};

// "z_", "Controller" and "Manager" are cut out: z_ShopControllerManager becomes Shop. ManagerX
// becomes X, so the word goes even when it is not at the end.
TEST_F(SavableSingletonTest, TheFileNameDropsThePrefixAndTheManagerWords) {
    EXPECT_EQ(Make<z_ShopControllerManager>().filename(), "Shop.json");
    EXPECT_EQ(Make<ManagerX>().filename(), "X.json");
    EXPECT_EQ(Make<Plain>().filename(), "Plain.json");
    EXPECT_EQ(Make<MoneyManager>().filename(), "Money.json");
}

TEST_F(SavableSingletonTest, TheRecordLivesInThePlayersSyncedFolder) {
    MoneyManager& money = Make<MoneyManager>();
    money.model().coins = 5;
    money.Save();
    EXPECT_EQ(Text(Synced("Money.json")), R"({"coins":5,"gems":0})");
    RateUsManager& rateUs = Make<RateUsManager>();
    rateUs.model().gems = 1;
    rateUs.Save();
    EXPECT_EQ(Text(data_.path() / "Game/RateUs.json"), R"({"coins":0,"gems":1})");

    // A new component has not loaded yet, so the 5 it returns must come from the file.
    MoneyManager& next = Make<MoneyManager>();
    EXPECT_EQ(next.model().coins, 5);
    EXPECT_TRUE(next.isSaveExists());
    EXPECT_EQ(next.loads, 1);
    next.model();
    EXPECT_EQ(next.loads, 1) << "loaded once";
}

TEST_F(SavableSingletonTest, AStoreNeverReadWritesNothing) {
    z_SaveStore::Save(std::string_view(R"({"coins":3})"), "Saves/money.save");
    MoneyManager& money = Make<MoneyManager>();
    // model() was not called, so there is no loaded record. Writing here would put defaults in the
    // new file while the older one, with 3 coins, still waits to be migrated.
    money.Save();
    EXPECT_FALSE(files::Exists(Synced("Money.json")));
    EXPECT_TRUE(z_SaveStore::Exists("Saves/money.save")) << "nothing migrated either";
}

TEST_F(SavableSingletonTest, TheOlderEncryptedFileIsMigratedOnceAndDeleted) {
    z_SaveStore::Save(std::string_view(R"({"coins":42})"), "Saves/money.save?encrypt=true");
    MoneyManager& money = Make<MoneyManager>();
    // Set before model(), since the load happens on that first call. The flag matters for reading
    // the older file; the migrated one is plain JSON.
    money.encrypted = true;
    EXPECT_EQ(money.model().coins, 42);
    // Tells whether the store's own file was there at load time, so it is false after a migration
    // although the file exists by now.
    EXPECT_FALSE(money.isSaveExists());
    EXPECT_FALSE(files::Exists(data_.path() / "Saves/money.save"));
    EXPECT_EQ(Text(Synced("Money.json")), R"({"coins":42,"gems":0})");
    EXPECT_TRUE(log().Contains("Migrate Saves/money.save to Money.json"));
    MoneyManager& next = Make<MoneyManager>();
    next.model();
    EXPECT_TRUE(next.isSaveExists()) << "the next start finds the new file";
}

TEST_F(SavableSingletonTest, AnOlderNullFileMigratesToADefaultRecord) {
    // "null" parses as JSON, so this counts as an empty record: the older file is removed and no
    // damaged copy is made.
    z_SaveStore::Save(std::string_view("null"), "Saves/money.save");
    MoneyManager& money = Make<MoneyManager>();
    EXPECT_EQ(money.model().coins, 0);
    EXPECT_FALSE(z_SaveStore::Exists("Saves/money.save"));
    EXPECT_FALSE(files::Exists(data_.path() / "Game/Saves/money.save.damaged")) << "null is no damage";
}

TEST_F(SavableSingletonTest, AnUnreadableOlderFileIsKeptInTheDeviceFolder) {
    z_SaveStore::Save(std::string_view("{not json"), "Saves/money.save");
    MoneyManager& money = Make<MoneyManager>();
    EXPECT_EQ(money.model().coins, 0);
    EXPECT_TRUE(log().Contains("Error deserialize Saves/money.save", engine::LogLevel::Error));
    // The copy keeps the older path below Game. The original is deleted once the copy exists, so
    // the next start does not fail on it again.
    EXPECT_EQ(Text(data_.path() / "Game/Saves/money.save.damaged"), "{not json");
    EXPECT_FALSE(z_SaveStore::Exists("Saves/money.save"));
}

TEST_F(SavableSingletonTest, AnUnreadableOwnFileIsKeptInTheDeviceFolderNotTheSyncedOne) {
    ASSERT_TRUE(files::WriteAllText(Synced("Plain.json"), "{broken"));
    Plain& plain = Make<Plain>();
    EXPECT_EQ(plain.model().coins, 0);
    EXPECT_FALSE(plain.isSaveExists());
    EXPECT_EQ(Text(data_.path() / "Game/Plain.json.damaged"), "{broken");
    EXPECT_FALSE(files::Exists(Synced("Plain.json.damaged")));
    // Allowed because the broken text has been copied aside; the default record may now replace
    // it.
    plain.Save();
    EXPECT_EQ(Text(Synced("Plain.json")), R"({"coins":0,"gems":0})");
}

TEST_F(SavableSingletonTest, InitRegistersOnceWithTheAutoSaveRegistry) {
    MoneyManager& money = Make<MoneyManager>();
    auto first = money.Init();
    // The second call finds the work done and returns a completed task as well.
    auto second = money.Init();
    EXPECT_TRUE(first.IsCompletedSuccessfully() && second.IsCompletedSuccessfully());
    EXPECT_TRUE(money.initialized());
    EXPECT_TRUE(z_AutoSaveRegistry::IsRegistered(money));
    money.model().gems = 3;
    z_SaveStore::Init();
    // Save is not called on money itself; the registry reaches it, which proves that Init
    // registered it.
    z_SaveStore::SaveDataAll();
    EXPECT_EQ(Text(Synced("Money.json")), R"({"coins":0,"gems":3})");
}

// "en" and 1.0 differ from the values in the test files, so a fallback to defaults is easy to tell
// from a load.
struct SettingsData {
    std::string languageCode = "en";
    float Volume = 1.0f;
};
DRIFTWOOD_FIELDS(SettingsData, languageCode, Volume)

class SettingsGameManager : public Torvane::z_SavableSingleton<SettingsGameManager, SettingsData> {
public:
    std::string languageSeenBeforeLoad;
    std::optional<std::string> filenameOld() const override { return oldFile; }
    std::optional<std::string> oldFile;

protected:
    // Calls model() from inside the load. That inner call must return the current record and not
    // start loading again, or the two would call each other without end.
    void OnBeforeLoad() override { languageSeenBeforeLoad = model().languageCode; }
};

TEST_F(SavableSingletonTest, ALoadHookReadsTheRecordAsItStands) {
    ASSERT_TRUE(files::WriteAllText(Synced("SettingsGame.json"), R"({"languageCode":"de","Volume":0.5})"));
    SettingsGameManager& settings = Make<SettingsGameManager>();
    EXPECT_EQ(settings.model().languageCode, "de");
    EXPECT_EQ(settings.languageSeenBeforeLoad, "en") << "the default record, before the file was read";
}

// A file whose members have the wrong types is no record: the load fails, the file is copied aside
// before the default record replaces it, and the copy keeps the original text.
struct WrongTypeCase {
    // Becomes the test name's suffix, so it has to be unique and made of letters, digits or
    // underscores.
    const char* name;
    bool inOlderStore;
    const char* text;
};
// GoogleTest finds this by argument lookup, so it must stay in the namespace of WrongTypeCase.
void PrintTo(const WrongTypeCase& c, std::ostream* out) {
    *out << c.name;
}

class WrongTypeTest : public SavableSingletonTest, public testing::WithParamInterface<WrongTypeCase> {};

TEST_P(WrongTypeTest, FailsTheLoadAndKeepsTheFileAside) {
    const WrongTypeCase& c = GetParam();
    SettingsGameManager& settings = Make<SettingsGameManager>();
    files::Path copy = data_.path() / "Game/SettingsGame.json.damaged";
    if (c.inOlderStore) {
        z_SaveStore::Save(std::string_view(c.text), "Saves/SettingsGame.json");
        settings.oldFile = "Saves/SettingsGame.json";
        copy = data_.path() / "Game/Saves/SettingsGame.json.damaged";
    } else {
        ASSERT_TRUE(files::WriteAllText(Synced("SettingsGame.json"), c.text));
    }
    // A load is all or nothing: in OneMemberOff the file has a valid "de", yet the result is "en",
    // because the bad Volume rejects the whole record.
    EXPECT_EQ(settings.model().languageCode, "en");
    EXPECT_FLOAT_EQ(settings.model().Volume, 1.0f);
    EXPECT_FALSE(settings.isSaveExists());
    EXPECT_TRUE(log().Contains(c.inOlderStore ? "Error deserialize Saves/SettingsGame.json"
                                              : "Error while deserializing save, returning default value",
                               engine::LogLevel::Error));
    EXPECT_EQ(Text(copy), c.text);
    settings.Save();
    EXPECT_EQ(Text(Synced("SettingsGame.json")), R"({"languageCode":"en","Volume":1.0})");
    EXPECT_EQ(Text(copy), c.text) << "the copy outlives the next save";
}

INSTANTIATE_TEST_SUITE_P(
    Files, WrongTypeTest,
    testing::Values(WrongTypeCase{"OwnFile", false, R"({"languageCode":5,"Volume":"loud"})"},
                    WrongTypeCase{"OneMemberOff", false, R"({"languageCode":"de","Volume":"loud"})"},
                    WrongTypeCase{"OlderStoreFile", true, R"({"languageCode":5,"Volume":"loud"})"}),
    [](const testing::TestParamInfo<WrongTypeCase>& info) { return std::string(info.param.name); });

TEST_F(SavableSingletonTest, AnUnreadableOlderFileThatCannotBeCopiedStaysWhereItIs) {
    z_SaveStore::Save(std::string_view("{not json"), "Saves/money.save");
    // A plain file named Saves keeps the folder of that name from being created, so the copy
    // fails. The older file is then the last trace of its content and must not be deleted.
    ASSERT_TRUE(files::WriteAllText(data_.path() / "Game/Saves", "a file where the copy's folder would go"));
    ASSERT_TRUE(files::WriteAllText(Synced("Money.json"), R"({"coins":9,"gems":0})"));
    MoneyManager& money = Make<MoneyManager>();
    EXPECT_EQ(money.model().coins, 9) << "the store's own file is read instead";
    EXPECT_EQ(Text(data_.path() / "Saves/money.save"), "{not json");
    EXPECT_EQ(Text(Synced("Money.json")), R"({"coins":9,"gems":0})");
    EXPECT_TRUE(log().Contains("Could not keep a copy of the unreadable", engine::LogLevel::Error));
}

TEST_F(SavableSingletonTest, AnOlderFileIsKeptWhenItsRecordCannotBeWritten) {
    z_SaveStore::Save(std::string_view(R"({"coins":42})"), "Saves/money.save");
    ASSERT_TRUE(files::CreateDirectories(Synced("Money.json")));  // a folder where the file should go
    MoneyManager& money = Make<MoneyManager>();
    // The record was read and is usable in memory, but the write failed, so the older file stays
    // and the next start can try again.
    EXPECT_EQ(money.model().coins, 42);
    EXPECT_EQ(Text(data_.path() / "Saves/money.save"), R"({"coins":42})");
    EXPECT_FALSE(log().Contains("Migrate Saves/money.save to Money.json"));
}

TEST_F(SavableSingletonTest, AnUnreadableOwnFileThatCannotBeCopiedIsNeverOverwritten) {
    ASSERT_TRUE(files::WriteAllText(Synced("Plain.json"), "{broken"));
    ASSERT_TRUE(files::CreateDirectories(data_.path() / "Game"));
    // The copy's name leads into a folder that does not exist, so no copy can be made.
    std::filesystem::create_symlink(data_.path() / "missing/folder/copy",
                                    data_.path() / "Game/Plain.json.damaged");
    Plain& plain = Make<Plain>();
    EXPECT_EQ(plain.model().coins, 0);
    plain.model().coins = 4;
    // After a failed copy the store refuses to save, even with changed data, since writing would
    // destroy the one remaining copy of the broken text.
    plain.Save();
    EXPECT_EQ(Text(Synced("Plain.json")), "{broken");
    EXPECT_TRUE(log().Contains("Not saving Plain.json", engine::LogLevel::Error));
}

class WorldSaves : public Scripts::Utils::Sugar::SavableSingleton<WorldSaves> {
public:
    std::string data;

protected:
    // Both Save and SaveSafe end up here; the flag tells WriteFile whether to go through the
    // temporary path.
    void SaveInternal(bool useTempFile) override { WriteFile(useTempFile, data, "Saves/0/SaveData.json"); }
};

TEST_F(SavableSingletonTest, TheOlderBaseSwapsThroughATemporaryPath) {
    WorldSaves& world = Make<WorldSaves>();
    world.encryptData = true;
    world.data = "first";
    world.SaveSafe();
    EXPECT_EQ(z_SaveStore::LoadJsonSync("Saves/0/SaveData.json?encrypt=true"), "first");
    world.data = "second";
    // The second SaveSafe meets an existing file and must replace it. The temporary one, named
    // with "Temp" at the end, is gone afterwards.
    world.SaveSafe();
    EXPECT_EQ(z_SaveStore::LoadJsonSync("Saves/0/SaveData.json?encrypt=true"), "second");
    EXPECT_FALSE(z_SaveStore::Exists("Saves/0/SaveData.jsonTemp"));
    world.data = "third";
    world.Save();
    EXPECT_EQ(z_SaveStore::LoadJsonSync("Saves/0/SaveData.json?encrypt=true"), "third");
}

TEST_F(SavableSingletonTest, AnotherPlayerFolderIsReadAfreshAndNeverGetsTheFormerPlayersRecord) {
    Plain& store = Make<Plain>();
    store.model().coins = 7;
    store.Save();
    ASSERT_TRUE(files::Exists(Synced("Plain.json")));
    store.model().coins = 9;  // not saved before the folder changes

    z_FileSystemManager::Instance()->SetPlayerFolder("player_other");
    // The record in memory was loaded for the former folder, and the new folder has not been read
    // yet, so this writes nothing.
    store.Save();
    EXPECT_FALSE(files::Exists(data_.path() / "Game/player_other/Synced/Plain.json"))
        << "nothing of the former player";
    // model() notices the changed folder and loads again; no file exists there, hence 0 and not 9.
    EXPECT_EQ(store.model().coins, 0) << "the new player's own record";
    store.model().coins = 3;
    store.Save();
    EXPECT_TRUE(files::Exists(data_.path() / "Game/player_other/Synced/Plain.json"));

    z_FileSystemManager::Instance()->SetPlayerFolder("Xxdafw6840");
    // Going back reads the first player's file: 7 was saved, while the 9 set later was dropped
    // with the change of folder.
    EXPECT_EQ(store.model().coins, 7) << "the first player's saved record";
    RateUsManager& device = Make<RateUsManager>();
    device.model().coins = 5;
    // The path of a Device store does not contain the player folder, so its record is kept and not
    // read again.
    z_FileSystemManager::Instance()->SetPlayerFolder("player_other");
    EXPECT_EQ(device.model().coins, 5) << "a device record stays";
}

}  // namespace
}  // namespace savable_test
