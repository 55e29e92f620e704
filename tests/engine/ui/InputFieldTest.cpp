/*
 * Tests a text field by typing into it through simulated input, covering filters, caret movement
 * and the ways an edit can end. The fixture writes the change, end and submit events into one log,
 * so their order relative to each other can be compared too. A table of cases covers the content
 * types. Typing through the driver focuses the field first, and the edit stays open until a
 * submit, a cancel or a loss of selection.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/ScriptedInput.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/Text.hpp"
#include "tests/engine/ui/UiFixture.hpp"

namespace {

using engine::KeyCode;
using engine::ScriptedInput;
using namespace engine::ui;

class InputFields : public ui_testing::UiTest {
protected:
    InputFields() {
        auto& object = Box("Field", {100, 100, 200, 30});
        field = &object.AddComponent<InputField>();
        shown = &CreateUiObject("Text", &RectOf(object)).AddComponent<Text>();
        field->SetTextComponent(shown);
        field->onValueChanged().Subscribe([this](const std::string& t) { log_.push_back("changed " + t); });
        field->onEndEdit().Subscribe([this](const std::string& t) { log_.push_back("end " + t); });
        field->onSubmit().Subscribe([this](const std::string& t) { log_.push_back("submit " + t); });
        app().Step();
    }
    InputField* field = nullptr;
    Text* shown = nullptr;
    std::vector<std::string> log_;
};

struct LimitCase {
    std::string name;
    ContentType type;
    // 0 means no limit.
    int limit;
    std::string typed;
    std::string text;   // what the field holds
    std::string shows;  // what its text shows
};
// GoogleTest calls this to print a failing case by name.
void PrintTo(const LimitCase& c, std::ostream* os) {
    *os << c.name;
}

class InputFieldLimits : public InputFields, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(InputFieldLimits, TypedTextIsFilteredAndCut) {
    const LimitCase& c = GetParam();
    field->SetContentType(c.type);
    field->SetCharacterLimit(c.limit);
    ASSERT_TRUE(driver.Type("Canvas/Field", c.typed));
    EXPECT_EQ(field->text(), c.text);
    EXPECT_EQ(shown->text(), c.shows);
    // Text set from code must pass through the same filter and limit as typed text.
    field->SetText(c.typed);
    EXPECT_EQ(field->text(), c.text) << "set from code";
}

// The limit counts characters, not bytes: "\xC3\xA9" is one accented letter in UTF-8, so a limit
// of 3 keeps five bytes. Filtering comes before cutting: the pin "12a345" loses its letter, then
// keeps 1234. A minus sign survives only at the front and a decimal point only once. Names get
// capitals at the start of words and single spaces. Pins and passwords keep the real text and show
// asterisks.
INSTANTIATE_TEST_SUITE_P(
    Cases, InputFieldLimits,
    ::testing::Values(LimitCase{"Standard", ContentType::Standard, 0, "Hi <b>", "Hi <b>", "Hi <b>"},
                      LimitCase{"LimitCountsCharacters", ContentType::Standard, 3, "\xC3\xA9t\xC3\xA9s",
                                "\xC3\xA9t\xC3\xA9", "\xC3\xA9t\xC3\xA9"},
                      LimitCase{"ControlCharactersDropped", ContentType::Standard, 0, "a\tb\nc", "abc",
                                "abc"},
                      LimitCase{"Integer", ContentType::IntegerNumber, 0, "-1a2-3", "-123", "-123"},
                      LimitCase{"Decimal", ContentType::DecimalNumber, 0, "1.5.2x", "1.52", "1.52"},
                      LimitCase{"Alphanumeric", ContentType::Alphanumeric, 0, "ab_1 C!", "ab1C", "ab1C"},
                      LimitCase{"Name", ContentType::Name, 0, "jOHN  smith", "John Smith", "John Smith"},
                      LimitCase{"Email", ContentType::EmailAddress, 0, "a..b@@c d", "a.b@cd", "a.b@cd"},
                      LimitCase{"Pin", ContentType::Pin, 4, "12a345", "1234", "****"},
                      LimitCase{"Password", ContentType::Password, 0, "s3cret", "s3cret", "******"}));

TEST_F(InputFields, ReturnEndsTheEditAndSubmits) {
    ASSERT_TRUE(driver.Type("Canvas/Field", "ab"));
    EXPECT_TRUE(field->isFocused());
    // The key is held over one frame so that the field sees the press, then released so that it
    // does not stay down for later frames.
    ScriptedInput::PressKey(KeyCode::Backspace);
    app().Step();
    ScriptedInput::ReleaseKey(KeyCode::Backspace);
    driver.Submit();
    EXPECT_FALSE(field->isFocused());
    // Typed characters are reported one by one, and the end of the edit comes before the submit,
    // both with the final text.
    EXPECT_EQ(log_, (std::vector<std::string>{"changed a", "changed ab", "changed a", "end a", "submit a"}));
}

TEST_F(InputFields, EscapeRestoresTheTextFromTheStartOfTheEdit) {
    // Set silently so that the log starts with the typed character. This is also the text that
    // cancelling goes back to.
    field->SetTextWithoutNotify("keep");
    ASSERT_TRUE(driver.Type("Canvas/Field", "x"));
    EXPECT_EQ(field->text(), "keepx");
    driver.Cancel();
    EXPECT_EQ(field->text(), "keep");
    // Restoring the old text counts as a change, so it is reported before the end of the edit.
    EXPECT_EQ(log_, (std::vector<std::string>{"changed keepx", "changed keep", "end keep"}));
}

TEST_F(InputFields, TheCaretMovesAndTypingGoesThere) {
    ASSERT_TRUE(driver.Type("Canvas/Field", "ac"));
    // The caret goes from 2 to 1, between "a" and "c". Inserting "b" there moves it on to 2.
    driver.PressKey(KeyCode::LeftArrow);
    ScriptedInput::Type("b");
    app().Step();
    EXPECT_EQ(field->text(), "abc");
    EXPECT_EQ(field->caretPosition(), 2);
    driver.PressKey(KeyCode::Home);
    // Delete removes the character after the caret, here "a" at position 0.
    driver.PressKey(KeyCode::Delete);
    EXPECT_EQ(field->text(), "bc");
}

TEST_F(InputFields, LosingTheSelectionEndsTheEdit) {
    ASSERT_TRUE(driver.Type("Canvas/Field", "q"));
    events().SetSelectedGameObject(nullptr);
    // The edit ends at once, without a frame in between, and later typing no longer reaches the
    // field.
    EXPECT_FALSE(field->isFocused());
    ScriptedInput::Type("ignored");
    app().Step();
    EXPECT_EQ(field->text(), "q");
    EXPECT_EQ(log_.back(), "end q");
}

}  // namespace
