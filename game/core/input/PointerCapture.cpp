#include "game/core/input/PointerCapture.hpp"

#include "engine/input/Input.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/input/InputController.hpp"
#include "game/ui/CursorManager.hpp"

namespace Torvane::InputSystem {
namespace {

void Capture(bool captured) {
    engine::Input::SetCursorLockState(captured ? engine::CursorLockMode::Locked
                                               : engine::CursorLockMode::None);
    engine::Input::SetCursorVisible(!captured);
}

}  // namespace

void PointerCapture::Update() {
    const InputController* hub = InputController::Instance();
    const GameManager* manager = GameManager::Instance();
    const CursorManager* cursor = CursorManager::Instance();
    Capture(hub && hub->DeviceInUse() == InputDevice::KeyboardMouse && manager &&
            manager->gameState() == GameState::InGame && !(cursor && cursor->IsCursorFreed()));
}

void PointerCapture::OnDisable() {
    Capture(false);
}

}  // namespace Torvane::InputSystem
