/*
 * Checks the game's real localization content instead of made-up tables: chosen keys must have an
 * English text, and the stored translation progress must be complete for English and unfinished
 * for the other offered languages. The fixture registers the content with a fresh app, after which
 * the tests read it through the current Localization.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "content/text/LocalizationContent.hpp"
#include "engine/text/Localization.hpp"
#include "tests/support/TestApp.hpp"

namespace localization_content_test {
namespace {

class LocalizationContentTest : public testing_support::AppTest {
protected:
    LocalizationContentTest() { content::RegisterLocalization(app()); }
};

class EnglishTextTest : public LocalizationContentTest, public testing::WithParamInterface<const char*> {};

TEST_P(EnglishTextTest, TheKeyHasAnEnglishText) {
    // The language is passed explicitly, so the result does not depend on which one is current.
    const std::string text = engine::Localization::Current().GetText(GetParam(), "en");
    EXPECT_NE(text, GetParam()) << "a key without a text reads as itself";
    EXPECT_FALSE(text.empty());
}

// The island trip's loading texts and error messages, and the toast of the building menu on an island.
INSTANTIATE_TEST_SUITE_P(TripAndIslandMessages, EnglishTextTest,
                         testing::Values("IslandLoader/CreatingIsland", "IslandLoader/CreateComplete",
                                         "IslandLoader/SpawnPlayer", "IslandLoader/LoadingDovo",
                                         "IslandLoader/LoadFailed", "IslandLoader/LoadFailed/NetworkError",
                                         "IslandLoader/LoadFailed/BundleUnavailable",
                                         "IslandLoader/LoadFailed/InsufficientStorage",
                                         "TopMessages/CantUseOnIsland"));

TEST_F(LocalizationContentTest, TheAuthoredProgressHasEnglishCompleteAndEveryOfferedLanguageUnfinished) {
    const auto progress = content::LoadLocalizationProgress();
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(progress->GetProgress("en"), 100.0f);
    for (const engine::Language& language : engine::Localization::Current().languages()) {
        // The list of languages also holds the entry that shows keys instead of texts, which is no
        // translation and has no progress to judge.
        if (language.code == "en" || language.code == engine::kSystemIdLanguage) continue;
        EXPECT_LT(progress->GetProgress(language.code), 100.0f) << language.code;
    }
}

TEST_F(LocalizationContentTest, ADamagedProgressFileIsLoggedAndGivesNone) {
    const auto file = data_.path() / "progress.json";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is loaded. The JSON breaks off inside its first record.
    std::ofstream(file) << "[{\"languageCode\": \"de\",";
    EXPECT_EQ(content::LoadLocalizationProgress(file), nullptr);
    EXPECT_TRUE(log().Contains("cannot read the translation progress", engine::LogLevel::Error));
}

}  // namespace
}  // namespace localization_content_test
