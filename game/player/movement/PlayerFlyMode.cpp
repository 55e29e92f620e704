/*
 * Turns the fly input into a change of mode that reaches the player's state, the controller's flag
 * and the button sprites together. Update checks the conditions and calls SetActive, which does
 * the switching. The photo mode events only set a flag that makes Update ignore the input.
 */
#include "game/player/movement/PlayerFlyMode.hpp"

#include "game/core/GameManager.hpp"
#include "game/core/input/InputController.hpp"
#include "game/guided/PhotoMode.hpp"
#include "game/player/FirstPersonController.hpp"
#include "game/player/Player.hpp"
#include "game/ui/BaseUIManager.hpp"

bool PlayerFlyMode::IsLocal() const {
    const Player* owner = playerController ? playerController->PlayerOwner() : nullptr;
    return owner && owner->IsLocal();
}

void PlayerFlyMode::OnEnable() {
    PhotoMode::EnterMode().Subscribe(this, &PlayerFlyMode::OnEnterPhotoMode);
    PhotoMode::ExitMode().Subscribe(this, &PlayerFlyMode::OnExitPhotoMode);
}

void PlayerFlyMode::OnDisable() {
    // OnEnable subscribes for remote players too, so this must come before the local-player exit.
    PhotoMode::EnterMode().UnsubscribeOwner(this);
    PhotoMode::ExitMode().UnsubscribeOwner(this);
    if (!IsLocal()) return;
    active = false;
    playerController->SetIsFlyMode(false);
    ShowFlyImages(false);
}

void PlayerFlyMode::Start() {
    if (!IsLocal()) return;
    const BaseUIManager* ui = BaseUIManager::Instance();
    if (!ui || !ui->flyModeToggle) return;
    const Torvane::GameManager* manager = Torvane::GameManager::Instance();
    ui->flyModeToggle->SetActive(manager && manager->IsCreativeMode);
}

void PlayerFlyMode::Update() {
    const Torvane::GameManager* manager = Torvane::GameManager::Instance();
    const auto* hub = Torvane::InputSystem::InputController::Instance();
    if (!manager || !hub || !manager->IsCreativeMode || !hub->Input().flyModeUp) return;
    if (!IsLocal() || _inPhotoModeNow) return;
    SetActive(!active);
}

void PlayerFlyMode::SetActive(bool flying) {
    // Update passes !active, so preFlyState is recorded while the player is not yet flying.
    if (!playerController) return;
    Player* owner = playerController->PlayerOwner();
    active = flying;
    if (owner) {
        if (flying) {
            const PlayerState now = owner->CurrentState();
            // Flight may end away from the water, so a swimmer does not return to swimming:
            // Swimming, then Fly, then Stay. Other states come back as they were.
            owner->preFlyState = now == PlayerState::Swimming ? PlayerState::Stay : now;
            owner->SetCurrentState(PlayerState::Fly);
        } else {
            owner->SetCurrentState(owner->preFlyState);
        }
    }
    playerController->SetIsFlyMode(flying);
    ShowFlyImages(flying);
}

void PlayerFlyMode::ShowFlyImages(bool flying) {
    const BaseUIManager* ui = BaseUIManager::Instance();
    if (!ui) return;
    for (const auto& image : ui->flymodeImage)
        if (image) image->SetSpriteName(flying ? ui->flyModeEnabled : ui->flyModeDisabled);
}
