#pragma once

#include <string>

#include "engine/core/Object.hpp"
#include "game/ui/windowkit/ui_BlackScreenWindow.hpp"

// What one message popup shows, and the blocker behind it.
class z_PopupSettings : public engine::Object {
public:
    z_PopupSettings() : engine::Object("z_PopupSettings") {}

    bool showBlocker = true;
    ui_BlackScreenWindow::Style blockerStyle = ui_BlackScreenWindow::Style::Default;
    ui_BlackScreenWindow::Transparency blockerTransparency = ui_BlackScreenWindow::Transparency::AlmostDark;
    // A click on the blocker closes the message.
    bool closeOnBlockerClick = true;
    std::string title;
    std::string message;
    std::string okButton = "Ok";
};
