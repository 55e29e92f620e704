#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/anim/Animator.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/tasks/Routine.hpp"
#include "engine/ui/Selectable.hpp"

// Base of every window, panel, popup and toast. A window shows and hides itself only through its
// animator's triggers and never deactivates its object; the animator is switched off 5 seconds
// after a close. Opening an open window and closing a closed one do nothing.
class WindowPopup : public engine::Behaviour {
public:
    static constexpr float kAnimatorStopDelay = 5.0f;

    std::string showTriggerKey = "Show";
    std::string closeTriggerKey = "Hide";
    // Empty in the layout: the animator on the window's own object, taken when created.
    engine::Ref<engine::Animator> animator;
    // Receives the focus one frame after opening.
    engine::Ref<engine::ui::Selectable> _defaultSelectable;

    // The animator hash of "AnimSpeedMultiplayer".
    static int32_t SpeedMultipalyer();

    // Ignored when open: animator on, pending stop cancelled, show trigger, the frame remembered,
    // the focus step, then the open step.
    void OpenWindow();
    // Ignored when closed: hide trigger, the close step, the animator stop in 5 seconds.
    void CloseWindow();
    // Ignored when closed: the action, then the hide trigger; no close step, no animator stop.
    virtual void CloseWindow(const std::function<void()>& actionBeforeClose);
    // The window's close button.
    void Button_Close() { CloseWindow(); }

    // Starts the focus step again.
    void SelectDefault();
    bool PreventCloseGamepad() const { return preventCloseGamepad_; }
    // True takes effect at once, false one frame later.
    void SetPreventCloseGamepad(bool prevent);
    // Open, and not opened in this very frame.
    bool CanControlGamepad() const;
    bool IsOpenWindow() const { return isOpen_; }
    bool isOpen() const { return isOpen_; }
    bool IsOpenedFrame(int32_t frame) const { return frame == frameOpened_; }
    void OnAnimationUISpeedChanged(float value);
    // Switches the animator off.
    void OnCloseAnimComplete();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Report the window's opening and closing to the analytics service.
    virtual void OnOpen();
    virtual void OnClose();

private:
    engine::Routine SelectDefaultCor();
    engine::Routine ClearPreventCloseGamepad();
    void SetTriggers(int32_t reset, int32_t set);

    bool isOpen_ = false;
    int32_t showTriggerHash_ = 0;
    int32_t closeTriggerHash_ = 0;
    int32_t frameOpened_ = -1;
    bool preventCloseGamepad_ = false;
    engine::RoutineHandle focusStep_;
    engine::RoutineHandle preventStep_;
};

// Opens or closes a window that may be absent.
void OpenIfPresent(const engine::Ref<WindowPopup>& window);
void CloseIfPresent(const engine::Ref<WindowPopup>& window);
bool IsOpen(const engine::Ref<WindowPopup>& window);
