#pragma once

#include <string>

#include "engine/core/Event.hpp"
#include "engine/ui/Selectable.hpp"

namespace engine::ui {

class Graphic;
class Text;

// What an input field accepts. Integer: digits and a leading minus; decimal: also one point;
// alphanumeric: ASCII letters and digits; name: letters, single spaces and apostrophes, each word
// capitalised; e-mail: the characters of an address with one '@'; password: anything, shown as
// asterisks; pin: digits, shown as asterisks.
enum class ContentType {
    Standard,
    IntegerNumber,
    DecimalNumber,
    Alphanumeric,
    Name,
    EmailAddress,
    Password,
    Pin
};

// A one-line text entry. Selecting it focuses it; while focused it takes the characters typed each
// frame (up to the character limit, filtered by the content type), Backspace, Delete, the arrow
// keys, Home and End at the caret; Return ends the edit and submits; Escape restores the text it
// had when focused and ends the edit. Losing the selection ends the edit too.
class InputField : public Selectable,
                   public IUpdateSelectedHandler,
                   public IPointerClickHandler,
                   public ISubmitHandler {
public:
    const std::string& text() const { return text_; }
    // Filtered and cut to the limit like typed text; value-changed fires on a change.
    void SetText(std::string_view text) { Assign(text, true); }
    void SetTextWithoutNotify(std::string_view text) { Assign(text, false); }
    // Characters (code points); 0 is no limit.
    int characterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit);
    ContentType contentType() const { return contentType_; }
    void SetContentType(ContentType type);
    Text* textComponent() const { return textComponent_.get(); }
    void SetTextComponent(Text* text);
    // Shown while the text is empty.
    Graphic* placeholder() const { return placeholder_.get(); }
    void SetPlaceholder(Graphic* placeholder);

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();
    // In characters from the start.
    int caretPosition() const { return caret_; }
    void SetCaretPosition(int position);

    Event<const std::string&>& onValueChanged() { return onValueChanged_; }
    Event<const std::string&>& onEndEdit() { return onEndEdit_; }
    Event<const std::string&>& onSubmit() { return onSubmit_; }

    void OnUpdateSelected(BaseEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

protected:
    void OnDisable() override;

private:
    void Assign(std::string_view text, bool notify);
    void Replace(std::u32string text, int caret);
    void Insert(char32_t character);
    bool Accepts(char32_t character, size_t at) const;
    void EndEdit();
    void UpdateShown();

    std::u32string chars_;
    std::string text_;
    std::u32string editStart_;
    int characterLimit_ = 0;
    ContentType contentType_ = ContentType::Standard;
    Ref<Text> textComponent_;
    Ref<Graphic> placeholder_;
    bool focused_ = false;
    int caret_ = 0;
    Event<const std::string&> onValueChanged_;
    Event<const std::string&> onEndEdit_;
    Event<const std::string&> onSubmit_;
};

}  // namespace engine::ui
