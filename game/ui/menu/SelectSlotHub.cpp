/*
 * Takes the player from the slot list into the hub's world, which must already be loaded.
 * ContinueButtonLoadHub raises the load event, closes the window and starts the entry as a task
 * nobody awaits; a logging wrapper catches its failures. The entry prepares the world and
 * interface, spawns the player, awaits the player's load, and only then positions the player and
 * starts play.
 */
#include <exception>

#include "engine/core/Log.hpp"
#include "game/core/GameManager.hpp"
#include "game/guided/TutorialManager.hpp"
#include "game/player/FirstPersonController.hpp"
#include "game/player/Player.hpp"
#include "game/player/PlayerSpawner.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/NotificationsManager.hpp"
#include "game/ui/menu/SelectSlotWindow.hpp"
#include "game/ui/slots/SlotSounds.hpp"
#include "game/utils/events/z_GameEventManager.hpp"
#include "game/world/PropsController.hpp"
#include "game/world/TransportManager.hpp"

namespace {

constexpr engine::Vector3 kHubArrival{0.0f, 5.0f, 0.0f};
constexpr float kConnectingNotificationSeconds = 5.0f;

// The hub's world is loaded: the local player comes into it with every cell open.
engine::Task<> EnterHubWorld() {
    Torvane::GameManager* game = Torvane::GameManager::Instance();
    SaveLoadManager* save = SaveLoadManager::Instance();
    PlayerSpawner* spawner = PlayerSpawner::Instance();
    // These three managers are required and checked before any state changes; everything else is
    // optional and skipped when absent.
    if (!game || !save || !spawner) {
        engine::LogError("Entering the hub needs the game, save and player managers");
        co_return;
    }
    game->WasInGame = false;
    if (TransportManager* transports = TransportManager::Instance()) transports->DisableTradeDovo();
    BaseUIManager* ui = BaseUIManager::Instance();
    // The two create modes go opposite ways here: off for the interface, on for the tutorial.
    if (ui) ui->SetCreateModeEnabled(false);
    if (TutorialManager* tutorial = TutorialManager::Instance()) tutorial->SetCreateModeEnabled(true);
    if (PropsController* props = PropsController::Instance()) props->RespawnProps();
    game->SetMenuCameraRigEnabled(false);
    // The player has to be spawned before the instance is looked up below.
    spawner->Spawn();
    Player* player = Player::Instance();
    if (player) {
        co_await save->OnPlayerSpawnAsync(*player);
        if (player->fpsController) {
            // Placed after the awaited load, so a position set during loading does not replace the
            // arrival point. The controller is enabled last, when the player already stands there.
            player->fpsController->transform().SetPosition(kHubArrival);
            player->fpsController->SetEnabled(true);
        }
    }
    game->StartPlayingLocalPlayer(true);
    if (ui) {
        // Both windows take up the player's level again, which is why this follows the player's
        // load.
        if (ui->CraftingWindow) ui->CraftingWindow->SyncLevelPlayerDependency();
        if (ui->BuildingWindow) ui->BuildingWindow->SyncLevelPlayerDependency();
    }
    if (NotificationsManager* notifications = NotificationsManager::Instance())
        notifications->ShowNotification(notifications->NetworkConnectionTemplate,
                                        kConnectingNotificationSeconds);
}

// The caller forgets the task, so no one would receive an exception from it; catching it here puts
// the reason in the log.
engine::Task<> EnterHubWorldLogged() {
    try {
        co_await EnterHubWorld();
    } catch (const std::exception& failure) {
        engine::LogError(std::string("The hub's world could not be entered: ") + failure.what());
    }
}

}  // namespace

void SelectSlotWindow::ContinueButtonLoadHub() {
    if (z_GameEventManager* events = z_GameEventManager::Instance()) events->Raise(z_GameEventId::LoadSave);
    Torvane::UI::Slots::PlayUiClick();
    // The slot list closes before the entry starts and is not reopened if the entry fails.
    CloseWindow();
    EnterHubWorldLogged().Forget();
}
