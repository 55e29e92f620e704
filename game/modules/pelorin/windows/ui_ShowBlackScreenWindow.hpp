#pragma once

#include <cstdint>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "game/ui/windowkit/ui_BlackScreenWindow.hpp"
#include "game/ui/windowkit/ui_Window.hpp"

// Put on a window: while enabled, a blocker is drawn right behind it (or at a chosen place among
// its siblings); a click on the blocker may close the target window.
class ui_ShowBlackScreenWindow : public engine::Behaviour {
public:
    bool show = true;
    ui_BlackScreenWindow::Style style = ui_BlackScreenWindow::Style::Default;
    ui_BlackScreenWindow::Transparency transparency = ui_BlackScreenWindow::Transparency::AlmostDark;
    bool closeOnClick = false;
    engine::Ref<ui_Window> targetWindow;
    bool overrideSiblingIndex = false;
    int32_t siblingIndex = 0;
    engine::Ref<ui_BlackScreenWindow> blockerWindow;

protected:
    void OnEnable() override;
    void OnDisable() override;
};
