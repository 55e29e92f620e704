#pragma once

#include <functional>
#include <string>

#include "engine/core/Object.hpp"
#include "game/ui/WindowPopup.hpp"

namespace engine::ui {
class InputField;
}

// The settings window's access-code entry.
class UnlockGodmodeWindow : public WindowPopup {
public:
    engine::Ref<engine::ui::InputField> inputText;
    std::function<void(const std::string&)> okAction;

    using WindowPopup::OpenWindow;
    // Opens in front with an empty entry and keeps the action for the ok button.
    void OpenWindow(std::function<void(const std::string&)> action);
    // Closes, hands the typed text to the kept action and empties the entry.
    void Button_Ok();
};
