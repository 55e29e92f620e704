/*
 * Edits text as code points and mirrors it to UTF-8, a text component and a placeholder. Typed and
 * assigned characters both go through Validate, and edits are stored by Replace, which keeps the
 * copies in step. Focus begins in ActivateInputField and ends in EndEdit; in between,
 * OnUpdateSelected applies the frame's typed characters first and the editing keys after them.
 */
#include "engine/ui/InputField.hpp"

#include <algorithm>
#include <optional>

#include "engine/input/Input.hpp"
#include "engine/serial/Utf8.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Text.hpp"

namespace engine::ui {
namespace {

bool IsDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}
bool IsAsciiLetter(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}
bool IsLetter(char32_t c) {
    // Anything beyond ASCII counts as a letter, so accented and non-Latin names pass, and so do
    // non-ASCII symbols.
    return IsAsciiLetter(c) || c > 0x7F;
}
bool Contains(const std::u32string& text, char32_t c) {
    return text.find(c) != std::u32string::npos;
}
char32_t AsciiCase(char32_t c, bool upper) {
    if (upper && c >= U'a' && c <= U'z') return c - U'a' + U'A';
    if (!upper && c >= U'A' && c <= U'Z') return c - U'A' + U'a';
    return c;
}

constexpr std::u32string_view kEmailSymbols = U"!#$%&'*+-/=?^_`{|}~.";

// The character as the content type takes it at `at` in `text`, or none when refused.
std::optional<char32_t> Validate(ContentType type, const std::u32string& text, size_t at, char32_t c) {
    // Control characters are refused for all types, line breaks and tabs included.
    if (c < 0x20 || c == 0x7F) return std::nullopt;
    const char32_t before = at > 0 ? text[at - 1] : 0;
    switch (type) {
        case ContentType::Standard:
        case ContentType::Password:
            return c;
        case ContentType::Pin:
            return IsDigit(c) ? std::optional(c) : std::nullopt;
        case ContentType::IntegerNumber:
        case ContentType::DecimalNumber:
            // A digit may not go in front of a minus sign: with the caret at 0 in "-5" it is
            // refused.
            if (IsDigit(c) && !(at == 0 && Contains(text, U'-'))) return c;
            if (c == U'-' && at == 0 && !Contains(text, U'-')) return c;
            if (c == U'.' && type == ContentType::DecimalNumber && !Contains(text, U'.')) return c;
            return std::nullopt;
        case ContentType::Alphanumeric:
            return IsAsciiLetter(c) || IsDigit(c) ? std::optional(c) : std::nullopt;
        case ContentType::Name:
            // Capitalises the first letter of a word and lowers the rest, for ASCII only: "anna
            // LEE" becomes "Anna Lee".
            if (IsLetter(c)) return AsciiCase(c, at == 0 || before == U' ');
            // Refuses a leading space and one next to another space on either side of the caret.
            if (c == U' ' && at > 0 && before != U' ' && (at >= text.size() || text[at] != U' ')) return c;
            // One apostrophe in the whole text, directly after a letter.
            if (c == U'\'' && IsLetter(before) && !Contains(text, U'\'')) return c;
            return std::nullopt;
        case ContentType::EmailAddress:
            if (IsAsciiLetter(c) || IsDigit(c)) return c;
            if (c == U'@') return Contains(text, U'@') ? std::nullopt : std::optional(c);
            if (c == U'.' && before == U'.') return std::nullopt;
            return kEmailSymbols.find(c) != std::u32string_view::npos ? std::optional(c) : std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

void InputField::Assign(std::string_view text, bool notify) {
    std::u32string accepted;
    // Characters are checked as if typed one by one at the end. Refused ones do not use up the
    // limit: "12a4" as a Pin with limit 3 gives "124".
    for (char32_t c : DecodeUtf8(text)) {
        if (characterLimit_ > 0 && accepted.size() >= static_cast<size_t>(characterLimit_)) break;
        if (auto taken = Validate(contentType_, accepted, accepted.size(), c)) accepted += *taken;
    }
    // Compared before the move below empties accepted and Replace overwrites chars_.
    const bool changed = accepted != chars_;
    Replace(std::move(accepted), caret_);
    if (changed && notify) onValueChanged_.Raise(text_);
}

void InputField::Replace(std::u32string text, int caret) {
    if (text != chars_) {
        chars_ = std::move(text);
        text_ = EncodeUtf8(chars_);
        UpdateShown();
    }
    // Done after the text is stored, because the caret is clamped to the new length; it also runs
    // when the text is unchanged.
    SetCaretPosition(caret);
}

void InputField::Insert(char32_t character) {
    if (characterLimit_ > 0 && chars_.size() >= static_cast<size_t>(characterLimit_)) return;
    const auto at = static_cast<size_t>(caret_);
    const auto taken = Validate(contentType_, chars_, at, character);
    if (!taken) return;
    // Edits a copy, since Replace detects a change by comparing with chars_.
    std::u32string next = chars_;
    next.insert(at, 1, *taken);
    Replace(std::move(next), caret_ + 1);
    onValueChanged_.Raise(text_);
}

void InputField::SetCharacterLimit(int limit) {
    characterLimit_ = std::max(limit, 0);
    SetText(text_);
}

void InputField::SetContentType(ContentType type) {
    contentType_ = type;
    SetText(text_);
    // The type also decides masking: going from Standard to Password can leave the text as it was,
    // in which case Replace refreshes nothing.
    UpdateShown();
}

void InputField::SetTextComponent(Text* text) {
    textComponent_ = text;
    UpdateShown();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
    placeholder_ = placeholder;
    UpdateShown();
}

void InputField::SetCaretPosition(int position) {
    // The caret sits between characters, so the length itself is valid and means after the last
    // one.
    caret_ = std::clamp(position, 0, static_cast<int>(chars_.size()));
}

void InputField::UpdateShown() {
    const bool masked = contentType_ == ContentType::Password || contentType_ == ContentType::Pin;
    // One star per code point, not per UTF-8 byte.
    if (textComponent_) textComponent_->SetText(masked ? std::string(chars_.size(), '*') : text_);
    if (placeholder_) placeholder_->SetEnabled(chars_.empty());
}

void InputField::ActivateInputField() {
    if (focused_ || !isActiveAndEnabled() || !IsInteractable()) return;
    EventSystem* system = EventSystem::current();
    if (system && system->currentSelectedGameObject() != &gameObject() && !system->alreadySelecting())
        system->SetSelectedGameObject(&gameObject());
    // Selecting this object can lead back here through OnSelect, and that inner call may already
    // have taken the focus.
    if (focused_) return;
    focused_ = true;
    // Kept so that Escape can restore the text from before the edit.
    editStart_ = chars_;
    caret_ = static_cast<int>(chars_.size());
}

void InputField::DeactivateInputField() {
    if (focused_) EndEdit();
}

void InputField::EndEdit() {
    // Cleared before the event, so a listener that deactivates the field does not raise it a
    // second time.
    focused_ = false;
    onEndEdit_.Raise(text_);
}

void InputField::OnUpdateSelected(BaseEventData& eventData) {
    if (!focused_) return;
    eventData.Use();
    // Validate drops control characters in the input string, so Backspace and Return act solely
    // through the key checks below.
    for (char32_t c : DecodeUtf8(Input::inputString())) Insert(c);
    if (Input::GetKeyDown(KeyCode::Backspace) && caret_ > 0) {
        std::u32string next = chars_;
        next.erase(static_cast<size_t>(caret_ - 1), 1);
        Replace(std::move(next), caret_ - 1);
        onValueChanged_.Raise(text_);
    }
    if (Input::GetKeyDown(KeyCode::Delete) && caret_ < static_cast<int>(chars_.size())) {
        std::u32string next = chars_;
        next.erase(static_cast<size_t>(caret_), 1);
        // Delete removes the character after the caret, so the caret keeps its place, unlike with
        // Backspace.
        Replace(std::move(next), caret_);
        onValueChanged_.Raise(text_);
    }
    if (Input::GetKeyDown(KeyCode::LeftArrow)) SetCaretPosition(caret_ - 1);
    if (Input::GetKeyDown(KeyCode::RightArrow)) SetCaretPosition(caret_ + 1);
    if (Input::GetKeyDown(KeyCode::Home)) SetCaretPosition(0);
    if (Input::GetKeyDown(KeyCode::End)) SetCaretPosition(static_cast<int>(chars_.size()));
    if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter)) {
        // Listeners hear the end of the edit before the submit, and the field is already unfocused
        // by then.
        EndEdit();
        onSubmit_.Raise(text_);
    } else if (Input::GetKeyDown(KeyCode::Escape)) {
        // Evaluated before Replace makes the two equal; without an edit, Escape raises just the
        // end event.
        const bool changed = editStart_ != chars_;
        Replace(editStart_, static_cast<int>(editStart_.size()));
        if (changed) onValueChanged_.Raise(text_);
        EndEdit();
    }
}

void InputField::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button == InputButton::Left) ActivateInputField();
}

void InputField::OnSubmit(BaseEventData&) {
    ActivateInputField();
}

void InputField::OnSelect(BaseEventData& eventData) {
    Selectable::OnSelect(eventData);
    ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& eventData) {
    // Ends a running edit first, so its end event comes before the base class handles the
    // deselection.
    DeactivateInputField();
    Selectable::OnDeselect(eventData);
}

void InputField::OnDisable() {
    // A field disabled in mid-edit still raises its end event and keeps the text typed so far.
    DeactivateInputField();
    Selectable::OnDisable();
}

}  // namespace engine::ui
