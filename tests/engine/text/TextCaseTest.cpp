/*
 * Checks lower and title casing of UTF-8 text under the rules of a given language, with a table of
 * language names and a separate test for malformed bytes.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/text/TextCase.hpp"

namespace {

struct CaseCase {
    const char* text;
    const char* language;
    const char* lower;
    const char* title;
};

class TextCaseTest : public testing::TestWithParam<CaseCase> {};

TEST_P(TextCaseTest, LowerThenTitleCaseFollowTheLanguage) {
    const CaseCase& c = GetParam();
    const std::string lower = engine::ToLowerCase(c.text, c.language);
    EXPECT_EQ(lower, c.lower);
    // Title case is built from the lowered text, so the test covers the two calls chained.
    EXPECT_EQ(engine::ToTitleCase(lower, c.language), c.title);
}

// An empty language code is allowed. In Turkish, dotted İ lowers to a plain i and must return to
// İ, where other languages would give I.
INSTANTIATE_TEST_SUITE_P(Names, TextCaseTest,
                         testing::Values(CaseCase{"ENGLISH", "en", "english", "English"},
                                         CaseCase{"РУССКИЙ", "ru", "русский", "Русский"},
                                         CaseCase{"ÉSPAÑOL LATINO", "es", "éspañol latino", "Éspañol Latino"},
                                         CaseCase{"ΕΛΛΗΝΙΚΆ", "el", "ελληνικά", "Ελληνικά"},
                                         // Turkish dotted and dotless i.
                                         CaseCase{"TÜRKÇE İ", "tr", "türkçe i", "Türkçe İ"},
                                         CaseCase{"DEUTSCH", "", "deutsch", "Deutsch"}));

TEST(TextCaseInvalidTest, TextThatIsNotUtf8ComesBackUnchanged) {
    // The bytes FF and FE never occur in UTF-8. One bad byte leaves the whole text alone, so even
    // the valid "AB" is not lowered.
    const std::string broken = "AB\xff\xfe";
    EXPECT_EQ(engine::ToLowerCase(broken, "en"), broken);
    EXPECT_EQ(engine::ToTitleCase(broken, "en"), broken);
    EXPECT_EQ(engine::ToLowerCase("", "en"), "");
}

}  // namespace
