/*
 * Decides on the loaded-game event whether creative settings are offered, then checks the input
 * each frame while they are. Button and input share one handler, which switches the game state
 * before it opens the window.
 */
#include "game/ui/buttons/CreativeConfigButton.hpp"

#include "game/core/GameManager.hpp"
#include "game/core/input/InputController.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/layout/HideByPlatform.hpp"

void CreativeConfigButton::OnEnable() {
    // The second argument marks this object as owner, which lets OnDisable remove the lambda
    // without a handle.
    SaveLoadManager::GameStartedLoaded().Subscribe([this](int32_t slot) { GameStarted(slot); }, this);
}

void CreativeConfigButton::OnDisable() {
    SaveLoadManager::GameStartedLoaded().UnsubscribeOwner(this);
}

void CreativeConfigButton::GameStarted(int32_t) {
    const Torvane::GameManager* game = Torvane::GameManager::Instance();
    _active = game && game->IsCreativeMode;
    if (!_creativeSettings) return;
    const auto* hider = _creativeSettings->GetComponent<Torvane::UI::HideByPlatform>();
    // The platform rule hides only the button; _active stays true, so the input still opens the
    // window.
    _creativeSettings->SetActive(_active && !(hider && hider->IsHiding()));
}

void CreativeConfigButton::Update() {
    using Torvane::InputSystem::InputController;
    if (_active && InputController::HasInstance() &&
        InputController::Instance()->Input().creativeSettingsDown)
        Button_CreativeSettings();
}

void CreativeConfigButton::Button_CreativeSettings() {
    Torvane::GameManager* game = Torvane::GameManager::Instance();
    // A repeated press stops here, because the first one already left InGame.
    if (!game || game->gameState() != Torvane::GameState::InGame) return;
    game->ChangeState(Torvane::GameState::DialogWindow);
    if (BaseUIManager* ui = BaseUIManager::Instance()) OpenIfPresent(ui->CreativeSettingsWindow);
}
