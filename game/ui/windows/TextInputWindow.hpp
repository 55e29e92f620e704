#pragma once

#include <functional>
#include <string>

#include "engine/core/Object.hpp"
#include "engine/tasks/Routine.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/Text.hpp"
#include "game/ui/PopupWindow.hpp"

// The one-line text entry popup. A caller chains the title, the button caption and the character
// limit, then opens it with the current text and its confirm and cancel callbacks.
class TextInputWindow : public PopupWindow {
public:
    engine::Ref<engine::ui::Text> titleText;
    engine::Ref<engine::ui::InputField> newChestNameInput;
    engine::Ref<engine::ui::Text> renameButtonText;
    engine::Ref<engine::ui::Button> renameButton;
    // Receives the confirmed text; lives for one opening.
    std::function<void(const std::string&)> renameAction;

    TextInputWindow& SetTitle(const std::string& title);
    TextInputWindow& SetButtonText(const std::string& text);
    TextInputWindow& SetCharacterLimit(int limit);

    using PopupWindow::OpenWindow;
    // The input shows `currentText` and takes the typing at the end of this frame.
    void OpenWindow(const std::string& currentText, std::function<void(const std::string&)> confirm,
                    std::function<void()> cancel);
    void SetText(const std::string& text);
    // The confirm button can be pressed exactly while the text is not empty.
    void OnEditInput(const std::string& text);
    // Nothing while the confirm button cannot be pressed; else the callback with the text and the
    // close. No click report.
    void Button_Yes() override;

protected:
    void OnClose() override;

private:
    engine::Routine FocusInput();

    engine::RoutineHandle focusStep_;
};
