/*
 * Checks how the settings manager loads its record, applies it to the engine and writes it back. A
 * test prepares the screen and often a settings file, creates the manager with Make(), which
 * already loads the record, and then runs Start() to apply it. That order matters, since a file
 * written after Make() would come too late for the load. Results are read from engine-wide state,
 * namely the screen, the quality settings and the frame rate, and from the file in the synced
 * folder.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.hpp"
#include "engine/render/QualitySettings.hpp"
#include "engine/render/Screen.hpp"
#include "engine/serial/Record.hpp"
#include "engine/storage/Files.hpp"
#include "game/core/settings/SettingsGameManager.hpp"
#include "game/saveload/z_AutoSaveRegistry.hpp"
#include "game/saveload/z_SaveStore.hpp"
#include "tests/support/TestApp.hpp"

namespace settings_manager_test {
namespace {

namespace files = engine::files;

class SettingsGameManagerTest : public testing_support::AppTest {
protected:
    // The player folder is part of the path that SyncedFile() builds, so both must carry the same
    // name. It is set before a manager exists, because creating one reads from that folder. The
    // 1280x720 display is the starting size that several tests expect to see again.
    SettingsGameManagerTest() {
        z_FileSystemManager::Instance()->SetPlayerFolder("Xxdafw6840");
        UseScreen(1280, 720);
    }

    static void UseScreen(int32_t width, int32_t height) {
        engine::Screen::SetVirtualDisplay({width, height, 60});
    }
    // Creating the component is enough to fill model(): the migration and native resolution tests
    // read it without calling Start(). Files and screen size must therefore be ready before this
    // call.
    SettingsGameManager& Make() {
        return engine::SceneObject::Create("settings").AddComponent<SettingsGameManager>();
    }
    files::Path SyncedFile() const { return data_.path() / "Game/Xxdafw6840/Synced/SettingsGame.json"; }
    // A failed ASSERT in a helper leaves the helper and not the calling test, so the test would go
    // on and report further mismatches.
    void WriteSynced(const z_GameSettingsData& settings) const {
        ASSERT_TRUE(files::WriteAllText(SyncedFile(), engine::SerializeRecord(settings)));
    }
    // Init must be complete when it returns, as no frame is stepped here to let it finish. The
    // callers depend on this and read the applied values straight away.
    static void Start(SettingsGameManager& store) {
        engine::Task<> init = store.Init();
        ASSERT_TRUE(init.IsCompletedSuccessfully());
    }
};

// Holds the screen before and after start-up; cropped is the flag the record must carry
// afterwards.
struct CropCase {
    int32_t width, height;
    int32_t expectedWidth, expectedHeight;
    bool cropped;
};
void PrintTo(const CropCase& c, std::ostream* os) {
    *os << c.width << "x" << c.height;
}

class SettingsCropTest : public SettingsGameManagerTest, public testing::WithParamInterface<CropCase> {};

TEST_P(SettingsCropTest, ALargeScreenIsCroppedOnce) {
    const CropCase& c = GetParam();
    UseScreen(c.width, c.height);
    SettingsGameManager& store = Make();
    Start(store);
    EXPECT_EQ(engine::Screen::width(), c.expectedWidth);
    EXPECT_EQ(engine::Screen::height(), c.expectedHeight);
    // The flag records that cropping has happened, and the new size goes into the record as well,
    // so that a later start finds both.
    EXPECT_EQ(store.model().cropResolution2, c.cropped);
    EXPECT_EQ(store.model().currentResolutionWidth, c.expectedWidth);
    EXPECT_EQ(store.model().currentResolutionHeight, c.expectedHeight);
}

// The 2400x1080 and 1920x1200 screens both come down to a width of 1280, but not in their own
// proportions: those would give heights of 576 and 800 where 591 and 720 are expected. A screen
// that is already 1280x720 stays as it is and leaves the flag unset.
INSTANTIATE_TEST_SUITE_P(Screens, SettingsCropTest,
                         testing::Values(CropCase{2400, 1080, 1280, 591, true},
                                         CropCase{1280, 720, 1280, 720, false},
                                         CropCase{1920, 1200, 1280, 720, true}));

TEST_F(SettingsGameManagerTest, ACroppedRecordKeepsTheChosenResolutionAtTheNextStart) {
    UseScreen(2400, 1080);
    z_GameSettingsData settings;
    // With the flag set, the 2400x1080 screen is not cropped to 1280x591 again, and the stored
    // 1600x900 wins. If the flag were ignored, a player's choice would be lost at every start.
    settings.cropResolution2 = true;
    settings.currentResolutionWidth = 1600;
    settings.currentResolutionHeight = 900;
    WriteSynced(settings);
    Start(Make());
    EXPECT_EQ(engine::Screen::width(), 1600);
    EXPECT_EQ(engine::Screen::height(), 900);
}

TEST_F(SettingsGameManagerTest, StartUpAppliesTheRecordAndAnnouncesIt) {
    z_GameSettingsData settings;
    settings.Shadows = ShadowsType::HardOnly;
    settings.AntiAliasing = 4;
    settings.vsync = true;
    settings.fpsLock = 90;
    settings.modelQuality = ModelQualityType::Low;
    settings.lodBias = LodBiasType::Near;
    settings.textureQuality = TextureQualityType::Medium;
    settings.IsFullScreen = false;
    settings.currentResolutionWidth = 1024;
    settings.currentResolutionHeight = 600;
    WriteSynced(settings);
    int announced = 0;
    // Start() raises the event, so the subscription has to come first; exactly one raise is
    // expected.
    SettingsGameManager::SettingsLoaded().Subscribe([&] { ++announced; });

    SettingsGameManager& store = Make();
    Start(store);

    // The record's values are translated on the way to the engine. Low model quality becomes a
    // maximum LOD level of 2, Near becomes a LOD bias of 0.5, Medium textures become a mipmap
    // limit of 1, and the vsync flag becomes a count of 1.
    const engine::QualitySettings& quality = engine::QualitySettings::current();
    EXPECT_EQ(quality.shadows, engine::ShadowQuality::HardOnly);
    EXPECT_EQ(quality.antiAliasing, 4);
    EXPECT_EQ(quality.vSyncCount, 1);
    EXPECT_EQ(app().application().targetFrameRate, 90);
    EXPECT_EQ(quality.maximumLODLevel, 2);
    EXPECT_FLOAT_EQ(quality.lodBias, 0.5f);
    EXPECT_EQ(quality.globalTextureMipmapLimit, 1);
    EXPECT_EQ(engine::Screen::width(), 1024);
    EXPECT_FALSE(engine::Screen::fullScreen());
    EXPECT_EQ(engine::Screen::sleepTimeout(), engine::SleepTimeout::NeverSleep);
    EXPECT_FLOAT_EQ(app().time().fixedDeltaTime(), 0.05f);
    EXPECT_EQ(announced, 1);
    EXPECT_TRUE(store.initialized());
    // Start-up also enters the manager in the auto-save registry, which is how its later changes
    // reach the file.
    EXPECT_TRUE(z_AutoSaveRegistry::IsRegistered(store));
}

TEST_F(SettingsGameManagerTest, ValuesFromTheFileAreBroughtWithinWhatTheEngineAccepts) {
    z_GameSettingsData settings;
    settings.AntiAliasing = 3;
    settings.fpsLock = 1000;
    settings.currentResolutionWidth = 5000;
    settings.currentResolutionHeight = -4;
    settings.textureQuality = static_cast<TextureQualityType>(5);
    settings.modelQuality = static_cast<ModelQualityType>(9);
    settings.lodBias = static_cast<LodBiasType>(7);
    settings.Shadows = static_cast<ShadowsType>(3);
    WriteSynced(settings);
    engine::QualitySettings& quality = engine::QualitySettings::current();
    // These values are set beforehand so that "unchanged" can be recognised after the start. The
    // four enumeration numbers in the record have no name, and each must leave its engine setting
    // exactly as it is here.
    quality.globalTextureMipmapLimit = 2;
    quality.maximumLODLevel = 1;
    quality.lodBias = 1.5f;
    quality.shadows = engine::ShadowQuality::HardOnly;

    Start(Make());

    // Numeric settings are corrected instead of skipped: 3 samples become 2, a rate of 1000
    // becomes 120, and a size of 5000 by -4 becomes the display's 1280x720.
    EXPECT_EQ(quality.antiAliasing, 2);
    EXPECT_EQ(app().application().targetFrameRate, 120);
    EXPECT_EQ(engine::Screen::width(), 1280) << "within the display";
    EXPECT_EQ(engine::Screen::height(), 720);
    EXPECT_EQ(quality.globalTextureMipmapLimit, 2) << "an unknown texture quality changes nothing";
    EXPECT_EQ(quality.maximumLODLevel, 1);
    EXPECT_FLOAT_EQ(quality.lodBias, 1.5f);
    EXPECT_EQ(quality.shadows, engine::ShadowQuality::HardOnly);
    EXPECT_TRUE(log().Contains("anti-aliasing 3 is not allowed", engine::LogLevel::Warning));
}

TEST_F(SettingsGameManagerTest, TheOlderStoresFileIsMigratedOnce) {
    z_GameSettingsData old;
    old.languageCode = "de";
    // Puts the record where the older store keeps it, leaving the synced folder without a settings
    // file, so the language "de" can only come from the migration.
    Torvane::z_SaveStore::Save(std::string_view(engine::SerializeRecord(old)), "Saves/SettingsGame.json");

    SettingsGameManager& store = Make();
    EXPECT_EQ(store.model().languageCode, "de");
    // The old file must be gone, otherwise the next creation would find it again and could migrate
    // it over newer settings.
    EXPECT_FALSE(Torvane::z_SaveStore::Exists("Saves/SettingsGame.json"));
    EXPECT_TRUE(log().Contains("Migrate Saves/SettingsGame.json to SettingsGame.json"));
    const std::string written = files::ReadAllText(SyncedFile()).value_or("");
    // Searching backwards from position 0 can match at the very start and nowhere else, so this is
    // a test for the file's beginning.
    EXPECT_EQ(written.rfind(R"({"languageCode":"de",)", 0), 0u)
        << "compact JSON without a header: " << written;
}

TEST_F(SettingsGameManagerTest, LoadingFillsAMissingNativeResolution) {
    z_GameSettingsData settings;
    // A width of 0 marks the native size as missing. Width and height are then filled together
    // from the display, so the stored 777 is replaced by 720 even though it is not zero.
    settings.nativeResolutionWidth = 0;
    settings.nativeResolutionHeight = 777;
    WriteSynced(settings);
    SettingsGameManager& store = Make();
    EXPECT_EQ(store.model().nativeResolutionWidth, 1280);
    EXPECT_EQ(store.model().nativeResolutionHeight, 720);
}

// The answer is false until Start() has run, whatever the language. After that the whole code must
// match, ignoring case: "RU" passes, "ru-RU" does not.
TEST_F(SettingsGameManagerTest, IsRuNeedsTheStartAndTheExactCode) {
    SettingsGameManager& store = Make();
    store.model().languageCode = "RU";
    EXPECT_FALSE(store.IsRu()) << "not initialized yet";
    Start(store);
    EXPECT_TRUE(store.IsRu());
    store.model().languageCode = "ru-RU";
    EXPECT_FALSE(store.IsRu());
}

TEST_F(SettingsGameManagerTest, SavingAllWritesTheRecordInTheSyncedFolder) {
    SettingsGameManager& store = Make();
    Start(store);
    store.model().Volume = 0.5f;
    // The save goes through the registry and not through the manager, so it works here because
    // Start() has registered it. Reading the file back proves that the changed volume was written
    // and not just held in memory.
    z_AutoSaveRegistry::TriggerAutoSave();
    z_GameSettingsData read;
    ASSERT_TRUE(engine::DeserializeRecord(files::ReadAllText(SyncedFile()).value_or(""), read));
    EXPECT_FLOAT_EQ(read.Volume, 0.5f);
}

}  // namespace
}  // namespace settings_manager_test
