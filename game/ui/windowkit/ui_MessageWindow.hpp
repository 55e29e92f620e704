#pragma once

#include <string>

#include "engine/core/Object.hpp"
#include "engine/tasks/Task.hpp"
#include "engine/ui/Text.hpp"
#include "game/ui/windowkit/ui_Window.hpp"

// A title, a message and one button; shown and awaited until it is closed.
class ui_MessageWindow : public ui_Window {
public:
    engine::Ref<engine::ui::Text> titleText;
    engine::Ref<engine::ui::Text> messageText;
    engine::Ref<engine::ui::Text> okButtonText;

    // Sets the texts and shows the window, checks once a frame until it is closed, then destroys
    // it and completes.
    engine::Task<> ShowAndWaitClose(std::string title, std::string message, std::string okText);
    // Only marks the window closed; the pending wait destroys it.
    void Close() override { closed_ = true; }
    bool closed() const { return closed_; }

private:
    bool closed_ = false;
};
