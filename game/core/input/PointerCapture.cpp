#include "game/core/input/PointerCapture.hpp"

#include "engine/input/Input.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/input/InputController.hpp"
#include "game/guided/IntroCutsceneManager.hpp"
#include "game/guided/cutscene/CameraFreeLook.hpp"
#include "game/guided/z_CheatMode.hpp"
#include "game/ui/CursorManager.hpp"

namespace Torvane::InputSystem {
namespace {

void Capture(bool captured) {
    engine::Input::SetCursorLockState(captured ? engine::CursorLockMode::Locked
                                               : engine::CursorLockMode::None);
    engine::Input::SetCursorVisible(!captured);
}

// The intro cutscene's free-look camera takes the look input during a quick-time event.
bool CutsceneLooking() {
    const IntroCutsceneManager* cutscene = IntroCutsceneManager::Instance();
    const UI::Cutscene::CameraFreeLook* look = cutscene ? cutscene->cameraFreeLook.get() : nullptr;
    return look && look->isActiveAndEnabled() && look->isActive;
}

// Photo mode keeps the pointer free for its buttons; holding the right button turns the view.
bool PhotoLooking(const GameManager* manager) {
    return manager && manager->gameState() == GameState::PhotoMode && engine::Input::GetMouseButton(1);
}

// With cheat mode on, holding Left Alt in play frees the pointer for the HUD's cheat button.
bool CheatPointerHeld(bool playing) {
    return playing && engine::Input::GetKey(engine::KeyCode::LeftAlt) && UI::Utils::z_CheatMode::IsActive();
}

}  // namespace

void PointerCapture::Update() {
    const InputController* hub = InputController::Instance();
    const GameManager* manager = GameManager::Instance();
    const CursorManager* cursor = CursorManager::Instance();
    const bool playing = manager && manager->gameState() == GameState::InGame;
    Capture(hub && hub->DeviceInUse() == InputDevice::KeyboardMouse &&
            (playing || CutsceneLooking() || PhotoLooking(manager)) && !(cursor && cursor->IsCursorFreed()) &&
            !CheatPointerHeld(playing));
}

void PointerCapture::OnDisable() {
    Capture(false);
}

}  // namespace Torvane::InputSystem
