/*
 * Moves the game between the main menu, the intro, play, pause and the shop. Init picks the path
 * when the scene starts: it leaves an island alone, shows the main menu, or sets up a new game and
 * plays the intro, whose end callback EndIntro hands control to the player. PauseGame and
 * ResumeGame mirror each other around the GamePauseChanged event. Managers are looked up as
 * singletons at each use and skipped when absent, whereas the spawned local player is required and
 * its absence throws. Saving comes before any step that resets the player or closes windows.
 */
#include <stdexcept>

#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "game/core/GameManager.hpp"
#include "game/guided/IntroCutscene.hpp"
#include "game/guided/IntroCutsceneManager.hpp"
#include "game/guided/TutorialManager.hpp"
#include "game/network/LobbyController.hpp"
#include "game/player/ActiveItem.hpp"
#include "game/player/MainMenuLookAtPoint.hpp"
#include "game/player/Player.hpp"
#include "game/player/PlayerSpawner.hpp"
#include "game/pvp/overlays/PvPCrosshair.hpp"
#include "game/pvp/overlays/PvPDamageIndicator.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/saveload/z_SaveStore.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/guided/QuestWindows.hpp"
#include "game/utils/events/z_GameEventManager.hpp"
#include "game/world/EnemyManager.hpp"
#include "game/world/IslandManager.hpp"
#include "game/world/PropsController.hpp"
#include "game/world/WeatherManager.hpp"

namespace Torvane {
namespace {

// Returns a copy, so a caller's options do not follow later changes to the save manager's config.
// Without a save manager the survival defaults apply.
GameConfig WorldOptions() {
    const SaveLoadManager* save = SaveLoadManager::Instance();
    return save ? save->GameConfig : SurvivalGameConfig();
}

void SaveWorld(bool splitToSameFrames) {
    if (SaveLoadManager* save = SaveLoadManager::Instance()) save->SaveAll(true, splitToSameFrames);
}

void RefreshStatsView() {
    BaseUIManager* ui = BaseUIManager::Instance();
    if (ui && ui->CharacterStatsUI) ui->CharacterStatsUI->UpdateView(WorldOptions());
}

void SetWeatherPaused(bool paused) {
    if (WeatherManager* weather = WeatherManager::Instance()) weather->pause = paused;
}

void BuildUIOff(Player& player) {
    if (player.Interactions) player.Interactions->BuildUIOff();
}

void ResetHookIfInitialized(Player& player) {
    if (player.hook && player.hook->IsInitialized()) player.hook->ResetHook();
}

// The three overlays have different types, so each is converted to a WindowPopup reference to
// share one loop.
void SetPvPOverlaysOpen(BaseUIManager& ui, bool open) {
    for (const engine::Ref<WindowPopup>& overlay :
         {engine::Ref<WindowPopup>(ui.PvPScorePanel), engine::Ref<WindowPopup>(ui.PvPDamageIndicator),
          engine::Ref<WindowPopup>(ui.PvPCrosshair)})
        open ? OpenIfPresent(overlay) : CloseIfPresent(overlay);
}

// Whether the intro's tutorial belongs to this game: not when it was started or joined online.
bool IntroRunsTutorial() {
    // Reads the lobby's cutscene flag, so the answer changes once that flag is cleared; EndIntro
    // has to ask before it does so.
    return !LobbyController::IsNewGameOnline() && !LobbyController::FromCutscene();
}

// Throws instead of returning null, so callers can use the reference at once. The second check is
// needed because Spawn itself does not hand back the player.
Player& SpawnLocalPlayer() {
    PlayerSpawner* spawner = PlayerSpawner::Instance();
    if (!spawner) throw std::runtime_error("There is no PlayerSpawner to spawn the local player");
    spawner->Spawn();
    Player* player = Player::Instance();
    if (!player) throw std::runtime_error("The PlayerSpawner made no local player");
    return *player;
}

}  // namespace

// Does nothing when the scene has no look-at point.
void GameManager::SetMenuCameraRigEnabled(bool enabled) {
    if (MainMenuLookAtPoint) MainMenuLookAtPoint->SetEnabled(enabled);
}

void GameManager::PauseGame() {
    // A failed save is logged and swallowed, so the player can still pause. Both saves share one
    // try block: if the first throws, the world save is skipped as well.
    try {
        z_SaveStore::SaveDataAll();
        SaveWorld(false);
    } catch (const std::exception& failure) {
        engine::LogError(std::string("Saving on pause failed: ") + failure.what());
    }
    Player* player = Player::Instance();
    BaseUIManager* ui = BaseUIManager::Instance();
    if (player) BuildUIOff(*player);
    if (ui) {
        if (ui->buildingPlan) ui->buildingPlan->SetActive(false);
        CloseIfPresent(ui->InventoryWindow);
        CloseIfPresent(ui->CraftingWindow);
        CloseIfPresent(ui->BuildingWindow);
        CloseIfPresent(ui->InGameWindow);
        CloseIfPresent(ui->ColorBrushWindow);
        CloseIfPresent(ui->questInfoWindow);
        CloseIfPresent(ui->BottomPanelWindow);
    }
    if (player) player->SetControlActive(false);
    if (ui) {
        if (ui->IndicatorController && ui->IndicatorController->SharkAttackIndicator)
            ui->IndicatorController->SharkAttackIndicator->SetIsActive(false);
        if (ui->DamageIndicator) ui->DamageIndicator->SetActiveAll(false);
    }
    if (WeatherManager* weather = WeatherManager::Instance()) {
        if (weather->sunReflections) weather->sunReflections->SetActive(false);
        weather->pause = true;
    }
    if (player) {
        // A hook that is out of the hand is taken back before the pause, so it does not stay
        // thrown while the player has no control.
        if (player->hook && !player->hook->inHand) {
            player->hook->death = true;
            player->hook->PickupHook(false);
        }
        player->SetControlActive(false);
        if (player->Inventory && player->Inventory->activeSlot) player->Inventory->activeSlot->Reset();
    }
    if (ui) {
        CloseIfPresent(ui->BottomPanelWindow);
        SetPvPOverlaysOpen(*ui, false);
    }
    ChangeState(GameState::Pause);
    // Raised last, when the windows are closed and the state change has been requested, so
    // listeners do not react to a half-paused game. ResumeGame likewise raises false as its final
    // step.
    GamePauseChanged().Raise(true);
}

void GameManager::ResumeGame() {
    // Comes first because it can throw: a missing spawner or player then leaves the state, the
    // camera rig and the weather as the pause left them.
    Player& player = SpawnLocalPlayer();
    SetMenuCameraRigEnabled(false);
    player.SetControlActive(true);
    if (player.fpsController) player.fpsController->SetEnabled(true);
    player.ResetPlayer();
    ChangeState(GameState::InGame);
    WasInGame = true;
    RefreshStatsView();
    BuildUIOff(player);
    ResetHookIfInitialized(player);
    IsBlockedSwitchSlot = false;
    if (player.armsAnimator) player.armsAnimator->ResetParams();
    BaseUIManager* ui = BaseUIManager::Instance();
    if (ui) {
        ui->ToggleAccessMainButton(true);
        OpenIfPresent(ui->BottomPanelWindow);
    }
    SetWeatherPaused(false);
    if (TutorialManager* tutorial = TutorialManager::Instance()) {
        // Creative mode lifts the floor limit outright. Otherwise Check runs first, since the
        // limit and the choice to continue both rest on what IsTutor says afterwards.
        if (IsCreativeMode) {
            tutorial->ToggleTutorialLimitFloor(false);
        } else {
            tutorial->Check();
            tutorial->ToggleTutorialLimitFloor(tutorial->IsTutor());
            if (!tutorial->IsTutor()) tutorial->Continue();
        }
    }
    if (ui) {
        // Both windows are brought in line with the player's level here, as FinishStartPlaying
        // does after the intro.
        if (ui->CraftingWindow) ui->CraftingWindow->SyncLevelPlayerDependency();
        if (ui->BuildingWindow) ui->BuildingWindow->SyncLevelPlayerDependency();
        // PauseGame closes the overlays in every room, but they come back only in a PvP room.
        if (LobbyController::IsPvPRoom()) SetPvPOverlaysOpen(*ui, true);
    }
    GamePauseChanged().Raise(false);
}

// Passes true for splitToSameFrames, where pausing and dropping to the menu pass false.
void GameManager::GoShop() {
    if (Player* player = Player::Instance()) BuildUIOff(*player);
    if (SaveLoadManager* save = SaveLoadManager::Instance()) save->SaveAll(true, true);
    ChangeState(GameState::Shop);
}

void GameManager::DropToMainMenu() {
    // The world is saved before ResetPlayer further down, so the save holds the player as they
    // were in play and not the reset one.
    if (InGame()) SaveWorld(false);
    if (TutorialManager* tutorial = TutorialManager::Instance()) tutorial->TutorSkip();
    if (introCutscene) introCutscene->gameObject().SetActive(false);
    if (Player* player = Player::Instance()) {
        player->ResetPlayer();
        player->SetControlActive(false);
    }
    if (PlayerSpawner* spawner = PlayerSpawner::Instance(); spawner && spawner->IsActiveCustomizationObject())
        spawner->CustomizationObject()->SetActive(false);
    SetMenuCameraRigEnabled(true);
    if (BaseUIManager* ui = BaseUIManager::Instance()) {
        ui->CloseAll();
        ui->SetDefaultBuildingWindow();
    }
    // Sets None directly first, so that ChangeState enters the main menu from a neutral state and
    // not from the one being left.
    SetGameState(GameState::None);
    ChangeState(GameState::MainMenu);
}

// Runs as a task because loading the spawned player's data is awaited. The early returns are
// ordered: an island scene comes first, then a return from an island, which uses up its flag and
// keeps the main menu from opening.
engine::Task<> GameManager::Init() {
    if (IsIsland) co_return;
    if (IslandManager::FromIsland()) {
        IslandManager::SetFromIsland(false);
        co_return;
    }
    if (!IntroCutsceneManager::FromCutscene() && !LobbyController::FromCutscene()) {
        ChangeState(GameState::MainMenu);
        co_return;
    }
    // Only the intro manager's flag is cleared here. The lobby's own flag must last through the
    // cutscene, because IntroRunsTutorial and the room join below read it; EndIntro clears it.
    IntroCutsceneManager::SetFromCutscene(false);
    TutorialManager* tutorial = TutorialManager::Instance();
    if (tutorial) tutorial->ResetTutorial();
    SetMenuCameraRigEnabled(false);
    if (introCutscene) introCutscene->gameObject().SetActive(true);
    if (tutorial && IntroRunsTutorial()) tutorial->SetTutorialStage(1);
    // Taken once, before the player data is cleared, so the props and the weather start from the
    // same options.
    const GameConfig options = WorldOptions();
    if (PropsController* props = PropsController::Instance()) props->LoadGameConfig(options, true);
    if (WeatherManager* weather = WeatherManager::Instance()) {
        weather->ResetWeather();
        weather->StartNewGameWith(options);
    }
    SaveLoadManager* save = SaveLoadManager::Instance();
    // Old player data goes before the spawn, so OnPlayerSpawnAsync does not find the previous
    // game's data when it runs for the new player.
    if (save) save->ClearAllSavePlayerData();
    Player& player = SpawnLocalPlayer();
    if (save) co_await save->OnPlayerSpawnAsync(player);
    SetGameState(GameState::InGameCutscene);
    // The earlier use tolerates a missing cutscene, but here it must exist: EndIntro runs only
    // from its end callback, and without it play would not begin.
    if (!introCutscene) throw std::runtime_error("The raft scene has no intro cutscene");
    // The callback holds a plain this pointer, so the manager has to outlive the cutscene.
    introCutscene->Play({}, [this] { EndIntro(); });
    if (LobbyController::FromCutscene()) LobbyController::OnJoinedRoomFromCutscene();
}

// A missing player is tolerated: the state, the sharks and the weather are still set up. EndIntro
// passes true to drop a connecting line as well.
void GameManager::StartPlayingLocalPlayer(bool connectingLineOff) {
    Player* player = Player::Instance();
    if (player) player->SetControlActive(true);
    ChangeState(GameState::InGame);
    WasInGame = true;
    RefreshStatsView();
    if (player) {
        BuildUIOff(*player);
        if (connectingLineOff && player->Interactions) player->Interactions->ConnectingLineOff();
        ResetHookIfInitialized(*player);
    }
    if (BaseUIManager* ui = BaseUIManager::Instance()) OpenIfPresent(ui->BottomPanelWindow);
    // Comes before the loop, so the loop configures the sharks as they stand after the
    // resurrection. In the loop the config is loaded before Init, which starts the shark.
    if (EnemyManager* enemies = EnemyManager::Instance()) enemies->ResurrectShark();
    const SharkBehavior sharks = WorldOptions().SharkBehavior;
    EnemyManager::ForEachSharkDo([sharks](Shark& shark) {
        shark.LoadGameConfig(sharks);
        shark.Init(true);
    });
    SetWeatherPaused(false);
}

// The limit is lifted first and set again only after Check and the stop of running routines, so it
// follows the final answer of IsTutor. Creative mode skips Check.
void GameManager::StartTutorialForPlay() {
    TutorialManager* tutorial = TutorialManager::Instance();
    if (!tutorial) return;
    tutorial->ToggleTutorialLimitFloor(false);
    if (!IsCreativeMode) tutorial->Check();
    tutorial->StopAllRoutines();
    tutorial->ToggleTutorialLimitFloor(tutorial->IsTutor());
    if (tutorial->IsTutor()) tutorial->NewGame();
}

void GameManager::FinishStartPlaying() {
    if (BaseUIManager* ui = BaseUIManager::Instance()) {
        if (ui->BottomPanelWindow) ui->BottomPanelWindow->Reset();
        if (ui->CraftingWindow) ui->CraftingWindow->SyncLevelPlayerDependency();
        if (ui->BuildingWindow) ui->BuildingWindow->SyncLevelPlayerDependency();
    }
    // Sent last, so listeners find the panel reset and the level-dependent windows synced.
    NotifyAll_StartedGame();
}

void GameManager::EndIntro() {
    StartPlayingLocalPlayer(true);
    // Must stay above the line that clears the lobby flag. If the flag were cleared first, a
    // player who joined through the cutscene would pass the test and be given the tutorial.
    if (IntroRunsTutorial()) StartTutorialForPlay();
    LobbyController::SetFromCutscene(false);
    FinishStartPlaying();
    if (introCutscene) introCutscene->gameObject().SetActive(false);
    if (z_GameEventManager* events = z_GameEventManager::Instance())
        events->Raise(z_GameEventId::AfterIntoCutscene);
}

}  // namespace Torvane
