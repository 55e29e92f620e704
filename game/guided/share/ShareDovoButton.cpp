/*
 * Offers sharing in creative worlds only. `OnGameStartedLoaded` settles one flag that drives both
 * the button's visibility and the input polling in `Update`, and a click or the input ends in
 * `Button_ShareDovo`.
 */
#include "game/guided/share/ShareDovoButton.hpp"

#include "game/core/GameManager.hpp"
#include "game/core/input/InputController.hpp"
#include "game/guided/share/ShareDovoWindow.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/ui/BaseUIManager.hpp"

void ShareDovoButton::OnEnable() {
    SaveLoadManager::GameStartedLoaded().Subscribe(this, &ShareDovoButton::OnGameStartedLoaded);
}

void ShareDovoButton::OnDisable() {
    SaveLoadManager::GameStartedLoaded().UnsubscribeOwner(this);
}

void ShareDovoButton::OnGameStartedLoaded(int32_t) {
    const Torvane::GameManager* game = Torvane::GameManager::Instance();
    _active = game && game->IsCreativeMode;
    if (_button) _button->SetActive(_active);
}

void ShareDovoButton::Update() {
    const auto* hub = Torvane::InputSystem::InputController::Instance();
    if (_active && hub && hub->Input().shareDovoDown) Button_ShareDovo();
}

void ShareDovoButton::Button_ShareDovo() {
    Torvane::GameManager* game = Torvane::GameManager::Instance();
    // Both checks come before the state change, so a missing window cannot leave the game in
    // `DialogWindow` with nothing open to bring it back.
    if (!game || game->gameState() != Torvane::GameState::InGame) return;
    BaseUIManager* ui = BaseUIManager::Instance();
    if (!ui || !ui->ShareDovoWindow) return;
    game->ChangeState(Torvane::GameState::DialogWindow);
    ui->ShareDovoWindow->OpenWindow();
}
