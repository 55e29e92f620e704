/*
 * Turns a polled button's hold time into a short press, a long press or neither. OnUpdate tracks
 * one press from start to release and HandleButton judges it while it lasts.
 */
#include "game/ui/GamepadButtonUI.hpp"

#include "game/utils/assets/GameplayConst.hpp"

GamepadButtonUI& GamepadButtonUI::Init(int32_t actionId, engine::InputPlayer* player,
                                       const GameplayConst& gameplayConst) {
    _actionId = actionId;
    _player = player;
    _longPressDelay = gameplayConst.longPressDelay;
    _longPressDuration = gameplayConst.longPressDuration;
    return *this;
}

GamepadButtonUI& GamepadButtonUI::SetPressedAction(std::function<void()> action) {
    onJustPressed = std::move(action);
    return *this;
}

GamepadButtonUI& GamepadButtonUI::SetLongPressedAction(std::function<void()> action) {
    onLongPressed = std::move(action);
    return *this;
}

void GamepadButtonUI::OnUpdate() {
    if (!_player) return;
    if (_player->GetButtonDown(_actionId) && _focusActive) _handleButton = true;
    if (_handleButton) HandleButton();
    // Cleared after HandleButton, which must still see the release frame to recognise a short
    // press.
    if (_player->GetButtonUp(_actionId)) _handleButton = false;
}

void GamepadButtonUI::HandleButton() {
    const float held = _player->GetButtonTimePressed(_actionId);
    // With a delay of 0.5 and a duration of 1, a hold of 0.75 fills a quarter; release by 0.5 is a
    // short press, and 1.5 makes a long one.
    const float sinceDelay = held - _longPressDelay;
    AnimationProgress(held > _longPressDelay && sinceDelay < _longPressDuration
                          ? sinceDelay / _longPressDuration
                          : _defaultFillAmount);
    if (_player->GetButtonTimedPressUp(_actionId, 0.0f, _longPressDelay)) {
        AnimationProgress(_defaultFillAmount);
        if (onJustPressed) onJustPressed();
    } else if (_player->GetButtonTimedPressDown(_actionId, _longPressDelay + _longPressDuration)) {
        AnimationProgress(_defaultFillAmount);
        if (onLongPressed) onLongPressed();
    }
}

void GamepadButtonUI::AnimationProgress(float progress) {
    if (_filler) _filler->SetFillAmount(progress);
}
