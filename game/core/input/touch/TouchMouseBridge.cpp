#include "game/core/input/touch/TouchMouseBridge.hpp"

#include "engine/input/Input.hpp"
#include "game/core/GameManager.hpp"

namespace Torvane::UI {

void TouchMouseBridge::Update() {
    // Only over plain play, where the on-screen stick and look pad take the drag: over a window the
    // mouse is a pointer, and a click that is also a finger presses none of its buttons.
    const GameManager* manager = GameManager::Instance();
    engine::InputDevices::Current().mouseActsAsTouch = manager && manager->gameState() == GameState::InGame;
}

void TouchMouseBridge::OnDisable() {
    engine::InputDevices::Current().mouseActsAsTouch = false;
}

}  // namespace Torvane::UI
