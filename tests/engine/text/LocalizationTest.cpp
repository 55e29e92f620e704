/*
 * Checks text lookup by key and language, placeholder replacement, and the loading of language
 * files. The fixture registers a small English and German set in the current Localization, which
 * the tests then query or extend with the shipped content or with files written on the spot.
 * Lookups never fail: they fall back step by step to the key itself, while faults in the data are
 * visible through the captured log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/text/LocalizationContent.hpp"
#include "engine/storage/Files.hpp"
#include "engine/text/Localization.hpp"
#include "engine/text/TextFormat.hpp"
#include "tests/support/TestApp.hpp"

namespace {

using engine::Localization;

class LocalizationTest : public testing_support::AppTest {
protected:
    LocalizationTest() {
        // One key is left out of the German set on purpose, so that tests can observe the fallback
        // to English.
        loc().AddLanguage({"en", "English"}, {{"Greeting", "Hello {0}"}, {"Only/English", "Only here"}});
        loc().AddLanguage({"de", "Deutsch"}, {{"Greeting", "Hallo {0}"}});
    }
    Localization& loc() { return Localization::Current(); }
};

TEST_F(LocalizationTest, TextsComeFromTheCurrentLanguageThenEnglishThenTheKey) {
    ASSERT_TRUE(loc().SetLanguage("de"));
    EXPECT_EQ(loc().GetText("Greeting"), "Hallo {0}");
    EXPECT_EQ(loc().GetText("Only/English"), "Only here");
    // A key unknown to both languages comes back as its own text, so a gap shows on screen instead
    // of as an empty label.
    EXPECT_EQ(loc().GetText("Missing/Key"), "Missing/Key");
    EXPECT_EQ(loc().GetText("Greeting", "en"), "Hello {0}");
    EXPECT_TRUE(loc().HasKey("Greeting"));
    // HasKey looks at the current language alone and ignores the fallback, so it is false here
    // although GetText above found the English text.
    EXPECT_FALSE(loc().HasKey("Only/English"));
}

TEST_F(LocalizationTest, SystemIdShowsTheKeys) {
    ASSERT_TRUE(loc().SetLanguage(engine::kSystemIdLanguage));
    EXPECT_EQ(loc().GetText("Greeting"), "Greeting");
    EXPECT_TRUE(loc().HasKey("Only/English"));
    // This pseudo language heads the list even though the fixture registered only English and
    // German.
    EXPECT_EQ(loc().languages().front().code, engine::kSystemIdLanguage);
}

TEST_F(LocalizationTest, EveryChangeRaisesTheEventAndUnknownCodesChangeNothing) {
    std::vector<std::string> seen;
    loc().languageChanged().Subscribe([&](Localization& l) { seen.push_back(l.currentLanguage()); });
    loc().SetLanguage("de");
    // Choosing the current language again still raises the event, so "de" is seen twice. The
    // unknown code raises none and leaves the language as it was.
    loc().SetLanguage("de");
    EXPECT_FALSE(loc().SetLanguage("xx"));
    loc().SetLanguage("en");
    EXPECT_EQ(seen, (std::vector<std::string>{"de", "de", "en"}));
    EXPECT_EQ(loc().currentLanguage(), "en");
    EXPECT_TRUE(log().Contains("unknown language \"xx\"", engine::LogLevel::Error));
}

struct FormatCase {
    std::string format;
    std::vector<std::string> args;
    std::string expected;
};
void PrintTo(const FormatCase& c, std::ostream* os) {
    *os << c.format;
}
// Formatting is a free function that needs no app, so this fixture does without one.
class FormatTextTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatTextTest, ReplacesNumberedPlaceholders) {
    EXPECT_EQ(engine::FormatText(GetParam().format, GetParam().args), GetParam().expected);
}

// Placeholders may repeat and come in any order. An index beyond the arguments, a name, empty
// braces or an unclosed brace stays in the text as written, and markup around a placeholder is
// kept.
INSTANTIATE_TEST_SUITE_P(Cases, FormatTextTest,
                         ::testing::Values(FormatCase{"{0} of {1}", {"3", "5"}, "3 of 5"},
                                           FormatCase{"{1}{0}{1}", {"a", "b"}, "bab"},
                                           FormatCase{"{2} stays", {"a"}, "{2} stays"},
                                           FormatCase{"{x} {} {0", {"a"}, "{x} {} {0"},
                                           FormatCase{"<sprite=\"controllers\" index={0}>",
                                                      {"7"},
                                                      "<sprite=\"controllers\" index=7>"}));

TEST_F(LocalizationTest, TheContentFolderHasEveryLanguageWithEnglishTexts) {
    content::RegisterLocalization(app());
    for (const char* code : {"en", "ru", "de", "fr", "es-ES", "it", "pt-BR", "pl", "tr", "uk", "vi", "ar-SA",
                             "zh-CN", "cs-CZ", "id-ID", "ko-KR", "ro"})
        EXPECT_NE(loc().FindLanguage(code), nullptr) << code;
    loc().SetLanguage("ru");
    // With Russian selected, getting this text rather than the key shows that the content files
    // were really loaded.
    EXPECT_EQ(loc().GetText("PlayerInput/Keys/Space"), "Space");
    EXPECT_FALSE(log().Contains("Localization", engine::LogLevel::Warning));
}

TEST_F(LocalizationTest, BrokenFilesAreLoggedAndSkipped) {
    const auto folder = data_.path() / "loc";
    namespace files = engine::files;
    // The list holds a sound entry, one without a code, and one whose text file is never written.
    // Each fault must be logged without stopping the others from loading.
    files::WriteAllText(folder / "languages.json",
                        R"([{"code":"fr","nativeName":"Français"},{"nativeName":"no code"},{"code":"it"}])");
    // The number is not a text, yet it must not cost the file its valid entry.
    files::WriteAllText(folder / "fr.json", R"({"Greeting": "Bonjour", "Bad": 3})");
    EXPECT_TRUE(loc().LoadFolder(folder));
    EXPECT_EQ(loc().GetText("Greeting", "fr"), "Bonjour");
    // A language stays registered even when its text file is missing.
    EXPECT_NE(loc().FindLanguage("it"), nullptr);
    EXPECT_TRUE(log().Contains("without a valid code", engine::LogLevel::Error));
    EXPECT_TRUE(log().Contains("it.json", engine::LogLevel::Error));
    // Only a list that cannot be parsed makes the whole load fail.
    files::WriteAllText(folder / "languages.json", "{not json");
    EXPECT_FALSE(loc().LoadFolder(folder));
}

}  // namespace
