/*
 * Takes the player from death to a respawn or to the main menu. OnOpen reports the death, stops
 * control and the in-game UI, and decides whether the ad respawn is offered. The continue buttons,
 * and going to the background, all end in AfterDeathActions, which resets the player and then
 * picks one of three endings: PvP room, island or the normal world. `isAdsStarting` links the ad
 * button with the pause handler, so that an ad is not mistaken for the player leaving.
 */
#include "game/ui/inventory/DeadWindow.hpp"

#include <string>

#include "engine/core/Log.hpp"
#include "engine/net/RoomService.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/sound/AudioManager.hpp"
#include "game/guided/TutorialManager.hpp"
#include "game/monetization/ZudiDuveziviz.hpp"
#include "game/network/LobbyController.hpp"
#include "game/network/chat/ChatManager.hpp"
#include "game/player/Player.hpp"
#include "game/player/PlayerSpawner.hpp"
#include "game/pvp/PvPGameMode.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/slots/SlotSounds.hpp"
#include "game/utils/generated/z_SoundConst.hpp"
#include "game/world/EnemyManager.hpp"
#include "game/world/IslandManager.hpp"
#include "game/world/WeatherManager.hpp"

namespace {

using Torvane::GameManager;
using Torvane::GameState;
using Torvane::UI::Slots::PlayUiClick;

// Places the local player at once at the spawn point, when there is one.
void SpawnAt(const engine::Transform* spawn) {
    // A null `spawn` is allowed: the callers pass on whatever their lookup gave, and the player
    // then stays in place with only a warning logged.
    PlayerSpawner* spawner = PlayerSpawner::Instance();
    if (!spawn || !spawner) {
        engine::LogWarning("Respawning found no spawn point");
        return;
    }
    spawner->SpawnPlayerImmidiatly(spawn->position(), spawn->rotation());
}

const engine::Transform* IslandSpawnPoint() {
    const IslandManager* islands = IslandManager::Instance();
    const IslandData* island = islands ? islands->CurrentIslandData.get() : nullptr;
    return island ? island->playerSpawner.get() : nullptr;
}

// Without an ad manager the callback still runs, with false, so a caller waiting for the result is
// not left hanging. An empty callback is accepted.
void ShowAd(const z_AdPlacementRef& placement, const std::function<void(bool)>& callback) {
    if (z_AdManager* ads = z_AdManager::Instance())
        ads->TryShow(placement, callback);
    else if (callback)
        callback(false);
}

}  // namespace

void DeadWindow::OnOpen() {
    WindowPopup::OnOpen();
    Player* player = Player::Instance();
    const WeatherManager* weather = WeatherManager::Instance();
    const int32_t days = weather ? weather->days : 0;
    if (player && player->Stats) {
        ZudiDuveziviz::ReportOnDeadPlayer(days, player->Stats->GetPlayerLevel(),
                                          player->Stats->LastDamageType);
        // Cleared only after the report has read it, so a later death does not repeat this cause.
        player->Stats->LastDamageType = AbstractDamagable::DamageType::None;
    }
    if (dayLivesCounterText) dayLivesCounterText->SetText(std::to_string(days));
    if (player && player->hook && !player->hook->inHand) {
        player->hook->death = true;
        player->hook->PickupHook(false);
    }
    if (player) player->SetControlActive(false);
    if (BaseUIManager* ui = BaseUIManager::Instance()) {
        if (ui->BottomPanelWindow) ui->BottomPanelWindow->OpenWindow();
        if (ui->InGameWindow) ui->InGameWindow->CloseWindow();
        if (ui->DamageIndicator) ui->DamageIndicator->SetActiveAll(false);
        if (ui->IndicatorController && ui->IndicatorController->SharkAttackIndicator)
            ui->IndicatorController->SharkAttackIndicator->SetIsActive(false);
        ui->DisabledAllBottomButtons();
    }
    if (AudioManager* audio = AudioManager::Instance())
        audio->Stop(z_SoundConst::Event::Music_battle_music, engine::StopMode::AllowFadeout);
    if (continueWithItems) {
        const z_AdManager* ads = z_AdManager::Instance();
        // Checked once, on opening: an ad that finishes loading later does not enable the button
        // until the window opens again.
        continueWithItems->SetInteractable(ads && adPlacementForRespawnWithItems &&
                                           ads->IsAdLoaded(*adPlacementForRespawnWithItems));
    }
    isAdsStarting = false;
    if (ChatManager* chat = ChatManager::Instance()) chat->OnPlayerDied();
}

void DeadWindow::OnApplicationPause(bool pause) {
    // An ad may itself send the app to the background; without the flag that pause would respawn
    // the player and reset the inventory before the ad's result arrives.
    if (pause && isOpen() && !isAdsStarting) AfterDeathActions(true);
}

void DeadWindow::Button_Continue() {
    PlayUiClick();
    isAdsStarting = true;
    AfterDeathActions(true);
}

void DeadWindow::Button_Continue_WithItems() {
    PlayUiClick();
    isAdsStarting = true;
    ShowAd(adPlacementForRespawnWithItems, [window = engine::Ref<DeadWindow>(*this)](bool success) {
        // The result is inverted: a watched ad (true) gives resetInventory false and keeps the
        // items, while a failed one (false) still respawns but resets them.
        if (window) window->AfterDeathActions(!success);
    });
}

void DeadWindow::Button_Continue_WithoutItems() {
    PlayUiClick();
    // The respawn comes first and does not depend on the ad, so no callback is needed and a failed
    // ad costs the player nothing.
    AfterDeathActions(true);
    ShowAd(adPlacementForRespawnWithoutItems, {});
}

void DeadWindow::Button_Menu() {
    PlayUiClick();
    CloseWindow();
    // The stored slot goes first; the steps below then reset the live player, weather and floor
    // before the state changes to the main menu.
    SaveLoadManager::DeleteSaveSlot(SaveLoadManager::CurrentSaveSlot());
    GameManager* game = GameManager::Instance();
    if (game && !game->IsCreativeMode)
        if (TutorialManager* tutorial = TutorialManager::Instance()) tutorial->SetTutorialStage(-1);
    if (Player* player = Player::Instance(); player && player->Stats) player->Stats->OnRespawn();
    if (WeatherManager* weather = WeatherManager::Instance()) weather->ResetProgress();
    if (SaveLoadManager* save = SaveLoadManager::Instance()) save->CreateFloorIfNeed();
    if (game) game->ChangeState(GameState::MainMenu);
}

void DeadWindow::AfterDeathActions(bool resetInventory) {
    // Cleared before the early return too, so the pause handler works again at the next death.
    isAdsStarting = false;
    Player* player = Player::Instance();
    SaveLoadManager* save = SaveLoadManager::Instance();
    if (!player) {
        engine::LogError("Respawning needs the local player");
        CloseWindow();
        return;
    }
    player->ResetPlayer();
    if (player->Stats) player->Stats->OnRespawn();
    if (resetInventory) {
        // With Infinity resources the inventory is left alone, but the player's record below is
        // still updated.
        const bool endless = save && save->GameConfig.StartingResources == StartingResources::Infinity;
        if (!endless && player->Inventory) player->Inventory->ResetPlayerInventoryForContinue();
        // The data is taken after the reset, so the record does not bring the lost items back. A
        // respawn that keeps the items skips this write.
        if (save) save->UpdatePlayerSaveData(player->GetSaveData());
    }
    CloseWindow();
    player->SetControlActive(true);
    BaseUIManager* ui = BaseUIManager::Instance();
    BottomPanelWindow* hotbar = ui && ui->BottomPanelWindow ? ui->BottomPanelWindow.get() : nullptr;
    if (hotbar) hotbar->UpdateViewAllSlots();
    if (LobbyController::IsPvPRoom()) {
        // A PvP room replaces the inventory with its own items whatever `resetInventory` said, so
        // the hotbar has to be redrawn a second time.
        if (player->Inventory) {
            player->Inventory->ResetPlayerInventory();
            player->Inventory->AddPvpRoomItems();
        }
        if (hotbar) hotbar->UpdateViewAllSlots();
        PvPGameMode* match = PvPGameMode::Instance();
        SpawnAt(match ? match->GetSpawnPoint(engine::RoomService::Get().localPlayer()) : nullptr);
        // PvP and island respawns end with the placement; the floor, shark and game state steps
        // below are for the normal world only.
        return;
    }
    GameManager* game = GameManager::Instance();
    if (game && game->IsIsland) {
        SpawnAt(IslandSpawnPoint());
        return;
    }
    if (save) save->CreateFloorIfNeed();
    if (EnemyManager* enemies = EnemyManager::Instance()) {
        enemies->ResurrectShark();
        enemies->EnableAllSharks();
    }
    if (game) {
        game->SetMenuCameraRigEnabled(false);
        game->ChangeState(GameState::InGame);
    }
    if (hotbar) hotbar->Reset();
}
