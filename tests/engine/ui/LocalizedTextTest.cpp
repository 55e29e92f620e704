/*
 * Checks that a localized label writes the translation of its key, with arguments filled in, into
 * the Text on the same object. It follows language changes at once while active and catches up
 * when reactivated.
 */
#include <gtest/gtest.h>

#include "engine/text/Localization.hpp"
#include "engine/ui/LocalizedText.hpp"
#include "engine/ui/Text.hpp"
#include "tests/engine/ui/UiFixture.hpp"

namespace {

using engine::Localization;
using namespace engine::ui;

class LocalizedTexts : public ui_testing::UiTest {};

TEST_F(LocalizedTexts, FollowTheLanguageAndFillTheirArguments) {
    Localization::Current().AddLanguage({"en", "English"}, {{"Hello", "Hello {0}"}});
    Localization::Current().AddLanguage({"de", "Deutsch"}, {{"Hello", "Hallo {0}"}});
    auto& object = CreateUiObject("Greeting", &canvas().rectTransform());
    Text& text = object.AddComponent<Text>();
    auto& localized = object.AddComponent<LocalizedText>();
    localized.SetKey("Hello");
    localized.SetArguments({"Ana"});
    EXPECT_EQ(text.text(), "Hello Ana");
    Localization::Current().SetLanguage("de");
    EXPECT_EQ(text.text(), "Hallo Ana");
    // An inactive object ignores the switch back to English and keeps the German text until it is
    // activated again.
    object.SetActive(false);
    Localization::Current().SetLanguage("en");
    EXPECT_EQ(text.text(), "Hallo Ana");
    object.SetActive(true);
    EXPECT_EQ(text.text(), "Hello Ana");
    // A key without a translation is shown as it is.
    localized.SetKey("Missing/Key");
    EXPECT_EQ(text.text(), "Missing/Key");
}

}  // namespace
