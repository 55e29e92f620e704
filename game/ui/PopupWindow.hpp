#pragma once

#include <functional>

#include "game/ui/WindowPopup.hpp"

// The yes/no popup: an ok and a cancel callback, run before the popup closes, and the gamepad's
// submit and cancel actions.
class PopupWindow : public WindowPopup {
public:
    static constexpr int32_t kSubmitAction = 35;
    static constexpr int32_t kCancelAction = 36;

    std::function<void()> okAction;
    std::function<void()> cancelAction;

    using WindowPopup::OpenWindow;
    void OpenWindow(std::function<void()> ok, std::function<void()> cancel);
    // The yes button: the ok callback, the click report, the close.
    virtual void Button_Yes();
    // The no button: the same with the cancel callback.
    void Button_No();

protected:
    // The base step, then both callbacks are cleared.
    void OnClose() override;
    // With a gamepad and not in the frame of opening: submit presses yes, then cancel presses no.
    void Update() override;
};
