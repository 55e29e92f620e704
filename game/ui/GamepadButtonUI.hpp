#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Component.hpp"
#include "engine/input/InputPlayer.hpp"
#include "engine/ui/Image.hpp"

class GameplayConst;

// An on-screen button bound to one action of the mapping layer's player: a short press runs
// `onJustPressed`, a hold past the long-press delay and duration runs `onLongPressed`. Its owner
// polls it each frame through `OnUpdate`; it reacts only while it has the interface focus.
class GamepadButtonUI : public engine::Behaviour {
public:
    std::function<void()> onJustPressed;
    std::function<void()> onLongPressed;
    // Shows the hold's progress, 0 to 1.
    engine::Ref<engine::ui::Image> fillImage;

    GamepadButtonUI& Init(int32_t actionId, engine::InputPlayer* player, const GameplayConst& gameplayConst);
    void OnUpdate();

private:
    bool HasFocus() const;
    void SetFill(float amount);

    int32_t actionId_ = -1;
    engine::InputPlayer* player_ = nullptr;  // owned by the mapping layer
    float longPressDelay_ = 0.5f;
    float longPressDuration_ = 1.0f;
    bool handling_ = false;
};
