/*
 * Hides and shows the in-game HUD through two free functions shared by both components. Each
 * component toggles from its own isHiding flag, and HiderInterface also calls the functions on
 * photo mode's enter and exit events while it is enabled. Those event handlers leave isHiding
 * alone, so the flag follows the toggles and not photo mode.
 */
#include "game/ui/layout/HideInterface.hpp"

#include "game/core/GameManager.hpp"
#include "game/guided/PhotoMode.hpp"
#include "game/guided/TutorialManager.hpp"
#include "game/player/Player.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/guided/QuestWindows.hpp"
#include "game/world/WeatherManager.hpp"

void HideGameInterface() {
    BaseUIManager* ui = BaseUIManager::Instance();
    if (!ui) return;
    if (ui->InGameWindow) ui->InGameWindow->CloseWindow();
    if (ui->questInfoWindow) ui->questInfoWindow->CloseWindow();
    if (ui->BottomPanelWindow) ui->BottomPanelWindow->CloseWindow();
}

// Every manager is looked up and tested separately, so a scene that lacks one still gets the
// remaining steps.
void ShowGameInterface() {
    BaseUIManager* ui = BaseUIManager::Instance();
    if (ui && ui->InGameWindow) ui->InGameWindow->OpenWindow();
    if (Player* player = Player::Instance()) {
        if (player->Interactions) {
            player->Interactions->BuildUIOff();
            player->Interactions->ConnectingLineOff();
        }
        if (player->hook) player->hook->ResetHook();
    }
    if (ui && ui->BottomPanelWindow) ui->BottomPanelWindow->OpenWindow();
    TutorialManager* tutorial = TutorialManager::Instance();
    if (tutorial) tutorial->ToggleTutorialLimitFloor(false);
    if (WeatherManager* weather = WeatherManager::Instance()) weather->SetPause(false);
    const Torvane::GameManager* game = Torvane::GameManager::Instance();
    // Without a GameManager the mode counts as not creative, and the tutorial check still runs.
    if (tutorial && !(game && game->IsCreativeMode)) tutorial->Check();
}

void HideInterface::ToggleInterfaceVisible() {
    const bool wasShowing = !isHiding;
    isHiding = !isHiding;
    if (wasShowing)
        HideGameInterface();
    else
        ShowGameInterface();
}

void HiderInterface::ToggleInterfaceVisible() {
    const bool wasHiding = isHiding;
    isHiding = !isHiding;
    if (wasHiding)
        ShowInterface();
    else
        HideInterface();
}

void HiderInterface::OnEnable() {
    // The owner argument is what lets OnDisable remove both handlers without storing them.
    // Subscribing on enable and removing on disable keeps one handler per event however often the
    // component is switched.
    PhotoMode::EnterMode().Subscribe([] { HideGameInterface(); }, this);
    PhotoMode::ExitMode().Subscribe([] { ShowGameInterface(); }, this);
}

void HiderInterface::OnDisable() {
    PhotoMode::EnterMode().UnsubscribeOwner(this);
    PhotoMode::ExitMode().UnsubscribeOwner(this);
}
