/*
 * Tests how the language manager lists, steps through, stores and picks languages. The fixture
 * adds four small languages to the current Localization and puts the manager beside a settings
 * component, so a choice can be followed into the shown text, the preferences and the settings
 * model. The default choice takes two steps: the device's language name is mapped to a code, then
 * that code's translation progress decides whether it is used or English takes over.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/storage/Preferences.hpp"
#include "engine/text/Localization.hpp"
#include "game/core/localization/LocalizationManager.hpp"
#include "game/core/settings/SettingsGameManager.hpp"
#include "tests/support/TestApp.hpp"

namespace localization_manager_test {
namespace {

using Torvane::Localization::LocalizationProgress;

class LocalizationManagerTest : public testing_support::AppTest {
protected:
    LocalizationManagerTest() {
        z_FileSystemManager::Instance()->SetPlayerFolder("Xxdafw6840");
        // The order matters: tests expect it in the offered list, and with it the index 2 for
        // \"de\" and the neighbours found when stepping.
        for (const char* code : {"en", "ru", "de", "fr"})
            engine::Localization::Current().AddLanguage({code, code, false},
                                                        {{"Menu/Play", std::string("Play ") + code}});
        engine::SceneObject& object = engine::SceneObject::Create("managers");
        settings = &object.AddComponent<SettingsGameManager>();
        manager = &object.AddComponent<LocalizationManager>();
        // An empty list of records is a valid start and makes each language count as complete.
        manager->localizationProgress = std::make_shared<LocalizationProgress>();
        manager->Init();
    }

    // Replaces the whole list and needs localizationProgress to be set, so it must not be called
    // after a test has reset that pointer.
    void SetProgress(std::initializer_list<Torvane::Localization::LocalizationProgressData> records) {
        manager->localizationProgress->progressLanguages = records;
    }

    SettingsGameManager* settings = nullptr;
    LocalizationManager* manager = nullptr;
};

TEST_F(LocalizationManagerTest, TheOfferedLanguagesLeaveOutTheKeysLanguage) {
    ASSERT_EQ(engine::Localization::Current().languages().front().code, "system-id");
    std::vector<std::string> codes;
    for (const engine::Language& language : manager->AvailableLanguages()) codes.push_back(language.code);
    EXPECT_EQ(codes, (std::vector<std::string>{"en", "ru", "de", "fr"}));
    EXPECT_EQ(manager->IndexOf("system-id"), -1);
    // Indices count within the offered languages. The key language stands first in the full list,
    // where \"de\" would be at 3.
    EXPECT_EQ(manager->IndexOf("de"), 2);
    EXPECT_EQ(manager->IndexOf("DE"), -1) << "exact comparison";
}

TEST_F(LocalizationManagerTest, StepsThroughTheLanguagesStayingAtTheEnds) {
    EXPECT_EQ(manager->GetNextLanguageCode("ru"), "de");
    EXPECT_EQ(manager->GetNextLanguageCode("fr"), "fr");
    EXPECT_EQ(manager->GetPrevLanguageCode("en"), "en");
    EXPECT_EQ(manager->GetPrevLanguageCode("de"), "ru");
    // A code that is not offered leads to the first language in both directions.
    EXPECT_EQ(manager->GetNextLanguageCode("xx"), "en");
    EXPECT_EQ(manager->GetPrevLanguageCode("xx"), "en");
}

TEST_F(LocalizationManagerTest, SetLanguageSwitchesTheTextsAndStoresTheChoiceTwice) {
    manager->SetLanguage("de");
    EXPECT_EQ(engine::Localization::Current().GetText("Menu/Play"), "Play de");
    EXPECT_EQ(engine::CurrentPreferences().GetString("Language"), "de");
    EXPECT_EQ(settings->model().languageCode, "de");
}

struct DefaultCase {
    const char* deviceLanguage;
    // A missing record differs from a record of 0: German without one stays \"de\", while a low
    // figure sends it to English.
    std::optional<float> progress;  // of the device language's code; nullopt: no record
    const char* expected;
};
// GoogleTest finds this printer by argument-dependent lookup, so it has to stay in the namespace
// of DefaultCase.
void PrintTo(const DefaultCase& c, std::ostream* os) {
    *os << c.deviceLanguage << " at " << (c.progress ? std::to_string(*c.progress) : "no record");
}

class LocalizationDefaultTest : public LocalizationManagerTest,
                                public testing::WithParamInterface<DefaultCase> {};

TEST_P(LocalizationDefaultTest, TheDeviceLanguageFallsBackWhenUnfinished) {
    const DefaultCase& c = GetParam();
    app().application().systemLanguage = c.deviceLanguage;
    const std::string code = LocalizationManager::GetLangBySystemDefault();
    // The device's code sits between a foreign record and a duplicate of 0, so the lookup must
    // match the code and stop at its first hit. For German at 100, taking the last record would
    // wrongly give \"en\". Without a progress value the list stays empty.
    if (c.progress) SetProgress({{"xx", 0.0f}, {code, *c.progress}, {code, 0.0f}});
    manager->ResetLanguageDefault();
    EXPECT_EQ(engine::Localization::Current().currentLanguage(), c.expected);
    EXPECT_EQ(settings->model().languageCode, c.expected);
}

// Even 99.5 is too little for German, yet Russian is kept at 10, and Belarusian, which maps to
// \"ru\", at 0. Japanese and an empty name map to \"en\" from the start.
INSTANTIATE_TEST_SUITE_P(
    Devices, LocalizationDefaultTest,
    testing::Values(DefaultCase{"German", 100.0f, "de"}, DefaultCase{"German", std::nullopt, "de"},
                    DefaultCase{"German", 99.5f, "en"}, DefaultCase{"Russian", 10.0f, "ru"},
                    DefaultCase{"Belarusian", 0.0f, "ru"}, DefaultCase{"Japanese", 0.0f, "en"},
                    DefaultCase{"", std::nullopt, "en"}));

TEST(DeviceLanguageTest, EveryListedLanguageHasItsCode) {
    // The lookup is static and needs no manager, but it reads the device language from the current
    // app, so one has to exist.
    engine::App app;
    const std::pair<const char*, const char*> table[] = {
        {"Arabic", "ar-SA"},  {"Belarusian", "ru"}, {"Chinese", "zh-CN"},        {"Czech", "cs-CZ"},
        {"French", "fr"},     {"German", "de"},     {"Indonesian", "id-ID"},     {"Italian", "it"},
        {"Korean", "ko-KR"},  {"Polish", "pl"},     {"Portuguese", "pt-BR"},     {"Romanian", "ro"},
        {"Russian", "ru"},    {"Spanish", "es-ES"}, {"Turkish", "tr"},           {"Ukrainian", "uk"},
        {"Vietnamese", "vi"}, {"English", "en"},    {"ChineseSimplified", "en"}, {"Hindi", "en"},
    };
    for (const auto& [language, code] : table) {
        app.application().systemLanguage = language;
        EXPECT_EQ(LocalizationManager::GetLangBySystemDefault(), code) << language;
    }
}

TEST_F(LocalizationManagerTest, ProgressIsTheFirstRecordsOrComplete) {
    SetProgress({{"de", 40.0f}, {"de", 80.0f}});
    EXPECT_FLOAT_EQ(manager->GetProgressTranslation("de"), 40.0f);
    EXPECT_FLOAT_EQ(manager->GetProgressTranslation("fr"), 100.0f);
    // A manager without any progress data is allowed and treats languages as complete, just as
    // with a missing record.
    manager->localizationProgress.reset();
    EXPECT_FLOAT_EQ(manager->GetProgressTranslation("de"), 100.0f);
}

TEST_F(LocalizationManagerTest, FillMakesOneEmptyRecordPerOfferedLanguage) {
    // This object is not attached to the manager, so Fill takes the languages from the current
    // Localization. It drops the old \"zz\" record and skips the key language, which leaves four.
    LocalizationProgress progress;
    progress.progressLanguages = {{"zz", 5.0f}};
    progress.Fill();
    ASSERT_EQ(progress.progressLanguages.size(), 4u);
    EXPECT_EQ(progress.progressLanguages.front().languageCode, "en");
    EXPECT_FLOAT_EQ(progress.progressLanguages.back().progress, 0.0f);
}

}  // namespace
}  // namespace localization_manager_test
