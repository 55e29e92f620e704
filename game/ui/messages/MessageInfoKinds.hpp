#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Object.hpp"
#include "engine/ui/Button.hpp"
#include "game/ui/messages/BaseMessageInfoUI.hpp"

// A toast that is a button: a tap closes it and runs the caller's action.
class ClickableMessageInfoUI : public BaseMessageInfoUI {
public:
    engine::Ref<engine::ui::Button> button;

    using BaseMessageInfoUI::OpenWindow;
    void OpenWindow(const std::string& message, const std::shared_ptr<engine::Sprite>& spriteMessage,
                    TopMessagingInfoController& controller, std::function<void()> onClickAction);
    void OpenWindow(const std::string& message, TopMessagingInfoController& controller,
                    std::function<void()> onClickAction);

private:
    void BindClick(std::function<void()> onClickAction);
};

// A toast of the main-menu and pause screens; its kind keeps it open when the game pauses.
class MainMenuMessageInfoUI : public BaseMessageInfoUI {};
