/*
 * Opens and closes a window through two animator triggers, with the animator off until the first
 * opening. OpenWindow and CloseWindow ignore a call that asks for the current state; otherwise
 * they change isOpen_ and set the trigger. The plain close also schedules the animator's
 * switch-off. Awake has to run before them, since it computes the trigger hashes. Focus and the
 * lifting of the gamepad block go through routines that wait for the next frame.
 */
#include "game/ui/WindowPopup.hpp"

#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/tasks/Waits.hpp"
#include "engine/tween/DelayedCalls.hpp"
#include "engine/ui/EventSystem.hpp"
#include "game/core/settings/SettingsDropdowns.hpp"
#include "game/core/settings/SettingsGameManager.hpp"
#include "game/monetization/z_Analytics.hpp"

namespace {

constexpr const char* kCloseAnimComplete = "OnCloseAnimComplete";

int32_t CurrentFrame() {
    return engine::App::Current().time().frameCount();
}

}  // namespace

int32_t WindowPopup::SpeedMultipalyer() {
    // Hashed once, at the first call, and shared by all windows.
    static const int32_t hash = engine::Animator::StringToHash("AnimSpeedMultiplayer");
    return hash;
}

void WindowPopup::Awake() {
    if (!animator) animator = engine::Ref<engine::Animator>(GetComponent<engine::Animator>());
    if (animator) {
        // The speed multiplier survives the switch-off after a close.
        animator->SetKeepAnimatorStateOnDisable(true);
        animator->SetEnabled(false);
    }
    showTriggerHash_ = engine::Animator::StringToHash(showTriggerKey);
    closeTriggerHash_ = engine::Animator::StringToHash(closeTriggerKey);
    SettingsGameManager* settings = SettingsGameManager::Instance();
    // The event reports changes, so a speed that is already loaded has to be applied here.
    if (settings && settings->loaded())
        OnAnimationUISpeedChanged(
            static_cast<float>(SettingsAnimationUISpeedDropdown::GetSpedAnimationMultiplayer(
                settings->model().animationUISpeed)));
}

void WindowPopup::OnEnable() {
    SettingsAnimationUISpeedDropdown::AnimationUISpeedChanged().Subscribe(
        this, &WindowPopup::OnAnimationUISpeedChanged);
}

void WindowPopup::OnDisable() {
    SettingsAnimationUISpeedDropdown::AnimationUISpeedChanged().Unsubscribe(
        this, &WindowPopup::OnAnimationUISpeedChanged);
}

void WindowPopup::OpenWindow() {
    if (isOpen_) return;
    if (animator && !animator->isActiveAndEnabled()) animator->SetEnabled(true);
    // A reopening within the delay after a close must drop the pending switch-off, or it would
    // disable the animator of an open window.
    engine::CancelInvoke(*this, kCloseAnimComplete);
    isOpen_ = true;
    SetTriggers(closeTriggerHash_, showTriggerHash_);
    frameOpened_ = CurrentFrame();
    if (_defaultSelectable) SelectDefault();
    OnOpen();
}

void WindowPopup::CloseWindow() {
    if (!isOpen_) return;
    // Cleared before OnClose, so a nested CloseWindow returns at once and OnClose does not run
    // twice.
    isOpen_ = false;
    SetTriggers(showTriggerHash_, closeTriggerHash_);
    OnClose();
    engine::Invoke(
        *this, kCloseAnimComplete, [this] { OnCloseAnimComplete(); }, kAnimatorStopDelay);
}

void WindowPopup::CloseWindow(const std::function<void()>& actionBeforeClose) {
    if (!isOpen_) return;
    // Cleared before the action runs, so the action can call CloseWindow without closing twice.
    isOpen_ = false;
    if (actionBeforeClose) actionBeforeClose();
    if (animator) animator->SetTrigger(closeTriggerHash_);
}

void WindowPopup::SetTriggers(int32_t reset, int32_t set) {
    if (!animator) return;
    // The opposite trigger may still be waiting after a quick open and close; once reset, it
    // cannot undo the new one.
    animator->ResetTrigger(reset);
    animator->SetTrigger(set);
}

void WindowPopup::OnOpen() {
    z_Analytics::ReportUIEvent(gameObject().name(), UiAction::Open);
}

void WindowPopup::OnClose() {
    z_Analytics::ReportUIEvent(gameObject().name(), UiAction::Close);
}

void WindowPopup::OnCloseAnimComplete() {
    if (animator) animator->SetEnabled(false);
}

void WindowPopup::SelectDefault() {
    if (!gameObject().activeInHierarchy()) return;
    // Stops an earlier step that is still waiting, so at most one is pending.
    StopRoutine(focusStep_);
    focusStep_ = StartRoutine(SelectDefaultCor());
}

engine::Routine WindowPopup::SelectDefaultCor() {
    co_await engine::WaitForNextFrame();
    // Checked again because the control may have gone during the wait.
    if (!_defaultSelectable) co_return;
    _defaultSelectable->Select();
    if (engine::ui::EventSystem* events = engine::ui::EventSystem::current())
        events->SetSelectedGameObject(&_defaultSelectable->gameObject());
}

void WindowPopup::SetPreventCloseGamepad(bool prevent) {
    // A pending clear would otherwise undo a block set in the meantime.
    StopRoutine(preventStep_);
    if (prevent || !gameObject().activeInHierarchy()) {
        preventCloseGamepad_ = prevent;
        return;
    }
    // The block outlasts the call until the next frame, so a press handled in the current frame
    // still meets it.
    preventStep_ = StartRoutine(ClearPreventCloseGamepad());
}

engine::Routine WindowPopup::ClearPreventCloseGamepad() {
    co_await engine::WaitForNextFrame();
    preventCloseGamepad_ = false;
}

bool WindowPopup::CanControlGamepad() const {
    // Opened in frame 120, the window takes gamepad input from frame 121, so the press that opened
    // it cannot also answer it.
    return isOpen_ && frameOpened_ != CurrentFrame();
}

void WindowPopup::OnAnimationUISpeedChanged(float value) {
    if (animator) animator->SetFloat(SpeedMultipalyer(), value);
}

void OpenIfPresent(const engine::Ref<WindowPopup>& window) {
    if (window) window->OpenWindow();
}

void CloseIfPresent(const engine::Ref<WindowPopup>& window) {
    if (window) window->CloseWindow();
}

// An empty reference counts as closed.
bool IsOpen(const engine::Ref<WindowPopup>& window) {
    return window && window->isOpen();
}
