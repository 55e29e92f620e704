#include "game/core/input/touch/TouchMouseBridge.hpp"

#include "engine/input/Input.hpp"
#include "game/core/GameManager.hpp"

namespace Torvane::UI {

void TouchMouseBridge::Update() {
    const GameManager* manager = GameManager::Instance();
    engine::InputDevices::Current().mouseActsAsTouch = manager && manager->InGame();
}

void TouchMouseBridge::OnDisable() {
    engine::InputDevices::Current().mouseActsAsTouch = false;
}

}  // namespace Torvane::UI
