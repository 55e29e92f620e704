/*
 * Binds a gamepad button widget to one action of input player 0 and logs its press and long press.
 */
#include "game/core/input/labels/InputButtonLong.hpp"

#include "engine/core/Log.hpp"
#include "engine/input/InputManager.hpp"
#include "game/utils/assets/GameplayConst.hpp"

namespace Torvane::UI {
namespace {
constexpr int32_t kUiSubmitAction = 35;
}

void InputButtonLong::Awake() {
    if (!gamepadButtonUI) return;
    GamepadButtonUI& button =
        gamepadButtonUI->Init(kUiSubmitAction, engine::InputManager::Current().GetPlayer(0), GameplayConst());
    // Both callbacks capture this, so the component must live as long as the widget can call them.
    button.onJustPressed = [this] { Pressed(); };
    button.onLongPressed = [this] { LongPressed(); };
}

void InputButtonLong::Pressed() {
    engine::LogInfo("Pressed");
}

void InputButtonLong::LongPressed() {
    engine::LogInfo("Long pressed");
}

}  // namespace Torvane::UI
