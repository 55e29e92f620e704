/*
 * Exercises z_SaveStore against a temporary data folder, from paths with options after a question
 * mark to typed values, raw bytes and pictures. Failures come back in different ways, as empty
 * values, null, a log line or an exception, and the tests fix which call does which. The second
 * half covers saving everything: objects sit in z_AutoSaveRegistry, and Init must have run before
 * SaveDataAll or quitting reaches them.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.hpp"
#include "engine/render/ImageConversion.hpp"
#include "game/saveload/SavableHelper.hpp"
#include "game/saveload/z_AutoSaveRegistry.hpp"
#include "game/saveload/z_SaveStore.hpp"
#include "tests/support/TestApp.hpp"

namespace saveload_test {
namespace {

using Torvane::z_SaveStore;
namespace files = engine::files;

// Writes its name into a shared list, so a test sees both how often and in which order objects
// were saved.
class CountingSave : public i_Save {
public:
    explicit CountingSave(std::vector<std::string>& calls, std::string name)
        : calls_(calls), name_(std::move(name)) {}
    void Save() override { calls_.push_back(name_); }

private:
    // The list belongs to the test and has to be declared before the objects that refer to it.
    std::vector<std::string>& calls_;
    std::string name_;
};

// Counts into the test's own counter, which outlives the object when the app quits.
class CountingComponent : public engine::Behaviour, public i_Save {
public:
    // Must point at a counter before the first Save, which writes through it.
    int* saves = nullptr;
    void Save() override { ++*saves; }
};

// The numbers are what stands as keys in the saved dictionary.
enum class Statistic : int32_t { FishCatch = 1, DaysSurvived = 2 };

class SaveStoreFacadeTest : public testing_support::AppTest {
protected:
    files::Path Data(const std::string& relative) const { return data_.path() / relative; }
};

TEST_F(SaveStoreFacadeTest, PathsAreFilesOfTheDataFolder) {
    z_SaveStore::Save(std::string_view("{\"slot\":0}"), "Saves/0/SaveData.json");
    EXPECT_EQ(files::ReadAllText(Data("Saves/0/SaveData.json")), "{\"slot\":0}");
    EXPECT_TRUE(z_SaveStore::Exists("Saves/0/SaveData.json"));
    // The options are not part of the file name: after the rename the same content is found under
    // the new path, and encrypt=true is still needed to read it.
    z_SaveStore::Save(std::string_view("friends"), "Saves/friendList?encrypt=true");
    EXPECT_EQ(z_SaveStore::LoadJsonSync("Saves/friendList?encrypt=true"), "friends");
    EXPECT_TRUE(files::FileExists(Data("Game/SaveStore.key"))) << "the key lives in the device folder";
    z_SaveStore::Rename("Saves/friendList?encrypt=true", "Saves/friends");
    EXPECT_EQ(z_SaveStore::LoadJsonSync("Saves/friends?encrypt=true"), "friends");
    // Deleting needs no options, even though the content was stored encrypted.
    z_SaveStore::DeleteFile("Saves/friends");
    EXPECT_FALSE(z_SaveStore::Exists("Saves/friends"));
    EXPECT_EQ(z_SaveStore::Settings().folder, data_.path());
}

// Missing files are ordinary for these loads. The text forms give an empty string, the typed ones
// false or 0.
TEST_F(SaveStoreFacadeTest, FailedLoadsGiveEmptyOrZeroAndOnlyTheSyncTextLoadLogs) {
    auto load = z_SaveStore::Load("Saves/none");
    ASSERT_TRUE(load.IsCompleted()) << "finishes in the same frame";
    EXPECT_EQ(load.Result(), "");
    EXPECT_EQ(z_SaveStore::LoadSync<bool>("Saves/prefs.save?encrypt=true&tag=creativeMode"), false);
    EXPECT_EQ(z_SaveStore::LoadSync<int32_t>("Saves/none"), 0);
    auto typed = z_SaveStore::Load<int32_t>("Saves/none");
    EXPECT_EQ(typed.Result(), 0);
    // Has to come before LoadJsonSync, whose single error entry is then the only one in the log.
    EXPECT_TRUE(log().captured().empty());
    EXPECT_EQ(z_SaveStore::LoadJsonSync("Saves/none"), "");
    ASSERT_EQ(log().captured().size(), 1u);
    EXPECT_EQ(log().captured()[0].level, engine::LogLevel::Error);
}

TEST_F(SaveStoreFacadeTest, TypedValuesAndDictionariesRoundTrip) {
    // Two tags share one encrypted file, and writing the second must leave the first readable.
    z_SaveStore::Save(true, "Saves/prefs.save?encrypt=true&tag=creativeMode");
    z_SaveStore::Save(int32_t{12}, "Saves/prefs.save?encrypt=true&tag=expBoostExpired");
    EXPECT_TRUE(z_SaveStore::LoadSync<bool>("Saves/prefs.save?encrypt=true&tag=creativeMode"));
    EXPECT_EQ(z_SaveStore::LoadSync<int32_t>("Saves/prefs.save?encrypt=true&tag=expBoostExpired"), 12);
    // Written as plain JSON text and read as a map with enum keys: "1" becomes FishCatch with 5,
    // and "2" becomes DaysSurvived with 9. The options also work with the tag placed first.
    z_SaveStore::Save(std::string_view(R"({"1":5,"2":9})"), "Saves/statistics?tag=stats&encrypt=true");
    auto stats = z_SaveStore::LoadDictionary<Statistic, int32_t>("Saves/statistics?tag=stats&encrypt=true");
    EXPECT_EQ(stats.Result(),
              (std::map<Statistic, int32_t>{{Statistic::FishCatch, 5}, {Statistic::DaysSurvived, 9}}));
    // Unlike the typed loads, a dictionary from a missing file is an error, and it appears only
    // when Result() is taken.
    auto missing = z_SaveStore::LoadDictionary<std::string, int32_t>("Saves/none");
    EXPECT_THROW(missing.Result(), Torvane::z_SaveStoreError);
}

// Here the caller gets an exception: for a path leading out of the data folder, and for renaming a
// file that is not there.
TEST_F(SaveStoreFacadeTest, StoreFailuresReachTheCaller) {
    EXPECT_THROW(z_SaveStore::Save(std::string_view("x"), "../outside"), Torvane::z_SaveStoreError);
    EXPECT_THROW(z_SaveStore::Rename("Saves/none", "Saves/other"), Torvane::z_SaveStoreError);
    // The file exists but does not hold tagged entries, so asking for a tag throws instead of
    // answering false.
    z_SaveStore::Save(std::string_view("not entries"), "Saves/prefs.save");
    EXPECT_THROW(z_SaveStore::Exists("Saves/prefs.save?tag=a"), Torvane::z_SaveStoreError);
}

TEST_F(SaveStoreFacadeTest, PlainBytesStayInsideTheDataFolder) {
    const std::vector<uint8_t> jpeg{0xFF, 0xD8, 0xFF};
    // The byte form accepts an absolute path as long as it lies in the data folder; a neighbour of
    // that folder is refused below.
    z_SaveStore::Save(jpeg, (data_.path() / "Saves/0/preview.jpg").string());
    EXPECT_EQ(files::ReadAllBytes(Data("Saves/0/preview.jpg")), jpeg);
    EXPECT_THROW(z_SaveStore::Save(jpeg, (data_.path().parent_path() / "elsewhere.jpg").string()),
                 Torvane::z_SaveStoreError);
}

// The size passed in does not shape the result: 100 by 100 is asked for, and the 3 by 2 picture
// comes back as 3 by 2.
TEST_F(SaveStoreFacadeTest, PreviewPicturesLoadAsTexturesOfTheirOwnSize) {
    const std::string preview = (data_.path() / "Saves/0/preview.png").string();
    // No picture yet is a normal state and gives a null texture without an exception.
    auto none = z_SaveStore::LoadTexture(preview, 100, 100, engine::TextureFormat::RGB24, false);
    EXPECT_EQ(none.Result(), nullptr);
    engine::Texture2D picture(3, 2, engine::TextureFormat::RGB24, false);
    z_SaveStore::Save(engine::EncodeToPNG(picture), preview);
    auto loaded = z_SaveStore::LoadTexture(preview, 100, 100, engine::TextureFormat::RGB24, false);
    const std::shared_ptr<engine::Texture2D> texture = loaded.Result();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), 3);
    EXPECT_EQ(texture->height(), 2);
    EXPECT_EQ(texture->format(), engine::TextureFormat::RGB24);
    // A file that is present but cannot be decoded is told apart from a missing one by throwing.
    z_SaveStore::Save(std::vector<uint8_t>{1, 2, 3}, preview);
    auto damaged = z_SaveStore::LoadTexture(preview, 100, 100, engine::TextureFormat::RGB24, false);
    EXPECT_THROW(damaged.Result(), Torvane::z_SaveStoreError);
}

TEST_F(SaveStoreFacadeTest, InitIsOnceAndSaveDataAllWaitsForIt) {
    std::vector<std::string> calls;
    CountingSave first(calls, "first");
    CountingSave second(calls, "second");
    z_AutoSaveRegistry::Register(first);
    z_AutoSaveRegistry::Register(second);
    // A second registration of the same object must neither save it twice nor change its place.
    z_AutoSaveRegistry::Register(first);
    // Before Init this does nothing, so the list stays empty although both objects are registered.
    z_SaveStore::SaveDataAll();
    EXPECT_TRUE(calls.empty());
    z_SaveStore::Init();
    // Repeating Init logs an error but leaves the store initialised and usable.
    z_SaveStore::Init();
    EXPECT_TRUE(log().Contains("Tried to initialise SaveManager when it was already initialised.",
                               engine::LogLevel::Error));
    EXPECT_TRUE(z_SaveStore::initialised());
    z_SaveStore::SaveDataAll();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    EXPECT_TRUE(log().Contains("z_SavableVarManager.Save"));
}

// Components can be destroyed by the engine while still registered, so the registry has to skip
// them without calling Save.
TEST_F(SaveStoreFacadeTest, TheRegistryPassesOverDestroyedStores) {
    int keptSaves = 0;
    int goneSaves = 0;
    auto& kept = engine::SceneObject::Create("kept").AddComponent<CountingComponent>();
    auto& gone = engine::SceneObject::Create("gone").AddComponent<CountingComponent>();
    // The counters are locals of the test, so goneSaves can still be read once its component no
    // longer exists.
    kept.saves = &keptSaves;
    gone.saves = &goneSaves;
    z_AutoSaveRegistry::Register(kept);
    z_AutoSaveRegistry::Register(gone);
    engine::DestroyImmediate(gone.gameObject());
    z_AutoSaveRegistry::TriggerAutoSave();
    EXPECT_EQ(keptSaves, 1);
    EXPECT_EQ(goneSaves, 0);
}

TEST_F(SaveStoreFacadeTest, QuittingSavesEverythingUnlessPrevented) {
    // The store has to be present as a component in the scene for this test, as quitting reaches
    // it through the app.
    engine::SceneObject::Create("z_SaveStore").AddComponent<z_SaveStore>();
    int saves = 0;
    auto& store = engine::SceneObject::Create("store").AddComponent<CountingComponent>();
    store.saves = &saves;
    z_AutoSaveRegistry::Register(store);
    // Needed because saving everything does nothing before initialisation.
    z_SaveStore::Init();
    app().Quit();
    EXPECT_EQ(saves, 1);
}

TEST_F(SaveStoreFacadeTest, PreventSaveKeepsQuitFromSaving) {
    engine::SceneObject::Create("z_SaveStore").AddComponent<z_SaveStore>();
    int saves = 0;
    auto& store = engine::SceneObject::Create("store").AddComponent<CountingComponent>();
    store.saves = &saves;
    z_AutoSaveRegistry::Register(store);
    z_SaveStore::Init();
    // Everything else matches the test before, Init included, so the 0 comes from this switch
    // alone.
    z_SaveStore::SetPreventSave(true);
    app().Quit();
    EXPECT_EQ(saves, 0);
}

struct EncryptTagCase {
    std::string path;
    bool hasEncrypt;
    std::string expected;
};
// GoogleTest finds this by the argument's type and uses it to show the parameter readably; it must
// stay in the struct's namespace for that.
void PrintTo(const EncryptTagCase& c, std::ostream* out) {
    *out << c.path << (c.hasEncrypt ? " +tag" : "");
}

class EncryptTagTest : public testing::TestWithParam<EncryptTagCase> {};

TEST_P(EncryptTagTest, AppendsOnlyWhenAsked) {
    std::string path = GetParam().path;
    // Changes the string in place, which is why the test works on a copy of the parameter.
    Scripts::Utils::Sugar::SavableHelper::AddEncryptTagIfSupported(path, GetParam().hasEncrypt);
    EXPECT_EQ(path, GetParam().expected);
}

// The second case shows that the tag is appended without regard to one already present, so callers
// should ask for it once per path.
INSTANTIATE_TEST_SUITE_P(
    Paths, EncryptTagTest,
    testing::Values(EncryptTagCase{"Saves/money.save", true, "Saves/money.save?encrypt=true"},
                    EncryptTagCase{"a?encrypt=true", true, "a?encrypt=true?encrypt=true"},
                    EncryptTagCase{"Saves/money.save", false, "Saves/money.save"}));

}  // namespace
}  // namespace saveload_test
