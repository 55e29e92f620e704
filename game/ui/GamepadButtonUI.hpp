#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Component.hpp"
#include "engine/input/InputPlayer.hpp"
#include "engine/ui/Image.hpp"

class GameplayConst;

// An on-screen button bound to one action of the mapping layer's player: a release within the
// long-press delay runs `onJustPressed`, a hold through the delay and the long-press duration runs
// `onLongPressed`, and a release in between runs neither. Its owner polls it each frame through
// `OnUpdate`; a press counts only when it begins while the button has the focus, and is then
// followed to its end.
class GamepadButtonUI : public engine::Behaviour {
public:
    std::function<void()> onJustPressed;
    std::function<void()> onLongPressed;
    // Its fill shows the hold's progress.
    engine::Ref<engine::ui::Image> _filler;
    float _defaultFillAmount = 1.0f;
    bool _focusActive = false;

    GamepadButtonUI& Init(int32_t actionId, engine::InputPlayer* player, const GameplayConst& gameplayConst);
    GamepadButtonUI& SetPressedAction(std::function<void()> action);
    GamepadButtonUI& SetLongPressedAction(std::function<void()> action);
    void SetFocus(bool focus) { _focusActive = focus; }
    void OnUpdate();
    void AnimationProgress(float progress);

private:
    void HandleButton();

    engine::InputPlayer* _player = nullptr;  // owned by the mapping layer
    int32_t _actionId = 0;
    float _longPressDuration = 1.0f;
    float _longPressDelay = 0.5f;
    bool _handleButton = false;
};
