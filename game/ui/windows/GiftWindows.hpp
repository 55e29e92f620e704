#pragma once

#include <cstdint>
#include <functional>

#include "game/ui/PopupWindow.hpp"

// A letter found in the world.
class LetterWindow : public WindowPopup {};

// The gift of an experience booster, offered at scene start.
class GiftExpBoosterWindow : public PopupWindow {
public:
    int32_t multiplier = 2;

    using PopupWindow::OpenWindow;
    void OpenWindow(int32_t expMultiplier, std::function<void()> ok, std::function<void()> cancel) {
        multiplier = expMultiplier;
        PopupWindow::OpenWindow(std::move(ok), std::move(cancel));
    }
};
