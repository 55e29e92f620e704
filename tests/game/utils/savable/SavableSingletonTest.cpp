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
DRIFTWOOD_FIELDS(MoneyData, coins, gems)

class MoneyManager : public Torvane::z_SavableSingleton<MoneyManager, MoneyData> {
public:
    int loads = 0;
    std::optional<std::string> filenameOld() const override { return "Saves/money.save"; }

protected:
    void OnAfterLoad() override { ++loads; }
};

class z_ShopControllerManager : public Torvane::z_SavableSingleton<z_ShopControllerManager, MoneyData> {};
class ManagerX : public Torvane::z_SavableSingleton<ManagerX, MoneyData> {};
class Plain : public Torvane::z_SavableSingleton<Plain, MoneyData> {};

class RateUsManager : public Torvane::z_SavableSingleton<RateUsManager, MoneyData> {
public:
    z_FileSystemType fileSystemType() const override { return z_FileSystemType::Device; }
};

class SavableSingletonTest : public testing_support::AppTest {
protected:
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
    money.Save();
    EXPECT_FALSE(files::Exists(Synced("Money.json")));
    EXPECT_TRUE(z_SaveStore::Exists("Saves/money.save")) << "nothing migrated either";
}

TEST_F(SavableSingletonTest, TheOlderEncryptedFileIsMigratedOnceAndDeleted) {
    z_SaveStore::Save(std::string_view(R"({"coins":42})"), "Saves/money.save?encrypt=true");
    MoneyManager& money = Make<MoneyManager>();
    money.encrypted = true;
    EXPECT_EQ(money.model().coins, 42);
    EXPECT_FALSE(money.isSaveExists());
    EXPECT_FALSE(files::Exists(data_.path() / "Saves/money.save"));
    EXPECT_EQ(Text(Synced("Money.json")), R"({"coins":42,"gems":0})");
    EXPECT_TRUE(log().Contains("Migrate Saves/money.save to Money.json"));
    MoneyManager& next = Make<MoneyManager>();
    next.model();
    EXPECT_TRUE(next.isSaveExists()) << "the next start finds the new file";
}

TEST_F(SavableSingletonTest, AnOlderNullFileMigratesToADefaultRecord) {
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
    plain.Save();
    EXPECT_EQ(Text(Synced("Plain.json")), R"({"coins":0,"gems":0})");
}

TEST_F(SavableSingletonTest, InitRegistersOnceWithTheAutoSaveRegistry) {
    MoneyManager& money = Make<MoneyManager>();
    auto first = money.Init();
    auto second = money.Init();
    EXPECT_TRUE(first.IsCompletedSuccessfully() && second.IsCompletedSuccessfully());
    EXPECT_TRUE(money.initialized());
    EXPECT_TRUE(z_AutoSaveRegistry::IsRegistered(money));
    money.model().gems = 3;
    z_SaveStore::Init();
    z_SaveStore::SaveDataAll();
    EXPECT_EQ(Text(Synced("Money.json")), R"({"coins":0,"gems":3})");
}

class WorldSaves : public Scripts::Utils::Sugar::SavableSingleton<WorldSaves> {
public:
    std::string data;

protected:
    void SaveInternal(bool useTempFile) override { WriteFile(useTempFile, data, "Saves/0/SaveData.json"); }
};

TEST_F(SavableSingletonTest, TheOlderBaseSwapsThroughATemporaryPath) {
    WorldSaves& world = Make<WorldSaves>();
    world.encryptData = true;
    world.data = "first";
    world.SaveSafe();
    EXPECT_EQ(z_SaveStore::LoadJsonSync("Saves/0/SaveData.json?encrypt=true"), "first");
    world.data = "second";
    world.SaveSafe();
    EXPECT_EQ(z_SaveStore::LoadJsonSync("Saves/0/SaveData.json?encrypt=true"), "second");
    EXPECT_FALSE(z_SaveStore::Exists("Saves/0/SaveData.jsonTemp"));
    world.data = "third";
    world.Save();
    EXPECT_EQ(z_SaveStore::LoadJsonSync("Saves/0/SaveData.json?encrypt=true"), "third");
}

}  // namespace
}  // namespace savable_test
