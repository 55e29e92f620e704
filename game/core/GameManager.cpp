/*
 * Keeps the current game state and turns a change of it into events and an open window.
 * SetGameState stores the state, raises its event and informs the input controller; ChangeState
 * adds the refusals, the change events and then OpenWindowOf, which handles a few states by hand
 * and takes the rest from a table. Several queries read the UI, save and economy singletons and
 * answer false when one is missing. Photo mode events, subscribed between OnEnable and OnDisable,
 * lead back into ChangeState.
 */
#include "game/core/GameManager.hpp"

#include "engine/core/App.hpp"
#include "game/core/input/InputController.hpp"
#include "game/core/scenes/SceneController.hpp"
#include "game/guided/GuidedWindows.hpp"
#include "game/guided/PhotoMode.hpp"
#include "game/monetization/offers/SmartOfferItemsController.hpp"
#include "game/monetization/z_EconomyManager.hpp"
#include "game/network/LobbyController.hpp"
#include "game/network/NetworkWindows.hpp"
#include "game/player/Player.hpp"
#include "game/pvp/death/PvPRespawnWindow.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/inventory/ChestInventoryWindow.hpp"
#include "game/ui/windows/TrasherInventoryWindow.hpp"
#include "game/utils/debug/FPSMeterContoller.hpp"

namespace Torvane {
namespace {

// gameStateSetted comes from SetGameState, which makes no comparison, so it also fires when the
// same state is set again. ChangeState raises the other two state events after it, the last one
// carrying the old state and then the new.
struct GameManagerEvents {
    engine::Event<> startedNewGame;
    engine::Event<bool> gamePauseChanged;
    engine::Event<GameState> gameStateSetted;
    engine::Event<GameState> gameStateChanged;
    engine::Event<GameState, GameState> gameStateChanged2;
};

GameManagerEvents& Events() {
    return engine::AppStatic<GameManagerEvents>::Get();
}

// Bit i set for every playing state i up to Pause; every state above Pause plays.
constexpr uint32_t kPlayingStatesMask = 0x7EF7C;

// The window a state opens, when it is one of the plain table entries.
engine::Ref<WindowPopup> PlainWindowOf(const BaseUIManager& ui, GameState state) {
    // Shop and ChooseRouteIsland have no entry because OpenWindowOf deals with them before it asks
    // this table.
    switch (state) {
        case GameState::MainMenu:
            return ui.MainMenuWindow;
        case GameState::InGame:
            return ui.InGameWindow;
        case GameState::ChestInventory:
            return ui.ChestInventoryWindow;
        case GameState::InventoryMenu:
            return ui.InventoryWindow;
        case GameState::CraftMenu:
            return ui.CraftingWindow;
        case GameState::BuildingMenu:
            return ui.BuildingWindow;
        case GameState::Dead:
            return ui.DeadWindow;
        case GameState::NewGameConfig:
            return ui.newGameConfigWindow;
        case GameState::SendBugReport:
            return ui.SendBugReportWindow;
        case GameState::TradeTrasher:
            return ui.TrasherInventoryWindow;
        case GameState::SelectSlotSave:
            return ui.SelectSlotWindow;
        case GameState::Pause:
            return ui.PauseWindow;
        case GameState::TextChat:
            return ui.ChatManagerUI;
        case GameState::RepaintMenu:
            return ui.ColorBrushWindow;
        case GameState::PhotoMode:
            return ui.PhotoModeWindow;
        default:
            return nullptr;
    }
}

// A missing player or inventory counts as having no route list, which leads to
// EmptyRouteListWindow.
bool LocalInventoryHasRouteList() {
    const Player* player = Player::Instance();
    return player && player->Inventory && player->Inventory->HasAnyRouteList();
}

}  // namespace

engine::Event<>& GameManager::StartedNewGame() {
    return Events().startedNewGame;
}
engine::Event<bool>& GameManager::GamePauseChanged() {
    return Events().gamePauseChanged;
}
engine::Event<GameState>& GameManager::GameStateSetted() {
    return Events().gameStateSetted;
}
engine::Event<GameState>& GameManager::GameStateChanged() {
    return Events().gameStateChanged;
}
engine::Event<GameState, GameState>& GameManager::GameStateChanged2() {
    return Events().gameStateChanged2;
}

void GameManager::SetGameState(GameState state) {
    // Stored before the event, so a subscriber that reads gameState() already sees the new value.
    gameState_ = state;
    GameStateSetted().Raise(state);
    if (InputSystem::InputController* input = InputSystem::InputController::Instance())
        input->OnChangeGameState(gameState_);
}

void GameManager::ChangeState(GameState nextState) {
    const GameState oldState = gameState_;
    // The PvP rules apply to real changes only: the inventory and crafting states are refused, and
    // death gets its own window. Other states go on to the common path.
    if (LobbyController::IsPvPRoom() && nextState != oldState) {
        if (nextState == GameState::InventoryMenu || nextState == GameState::CraftMenu) return;
        if (nextState == GameState::Dead) {
            SetGameState(GameState::Dead);
            GameStateChanged().Raise(GameState::Dead);
            GameStateChanged2().Raise(oldState, GameState::Dead);
            // Opened here instead of through OpenWindowOf, whose table would give DeadWindow for
            // this state.
            if (BaseUIManager* ui = BaseUIManager::Instance()) OpenIfPresent(ui->PvPRespawnWindow);
            return;
        }
    }
    if (nextState == oldState) return;
    engine::LogInfo("Game state: " + engine::EnumName(nextState));
    SetGameState(nextState);
    // gameState_ is read again rather than nextState, so if a GameStateSetted subscriber has
    // switched the state meanwhile, the newer one is announced and its window opened.
    GameStateChanged().Raise(gameState_);
    GameStateChanged2().Raise(oldState, gameState_);
    OpenWindowOf(gameState_);
}

void GameManager::OpenWindowOf(GameState state) {
    BaseUIManager* ui = BaseUIManager::Instance();
    switch (state) {
        case GameState::MainMenu:
            // On an island the main menu state opens no window: a room is disconnected, otherwise
            // the scene controller is told to go back to survival. Off an island it falls through
            // to the table.
            if (IsIsland) {
                if (LobbyController::InRoom())
                    LobbyController::Disconnect(true, false);
                else if (SceneController* scenes = SceneController::Instance())
                    scenes->ForceIslandToSurvival();
                return;
            }
            break;
        case GameState::Shop:
            if (ui && ui->shopWindow) {
                SmartOfferItemsController* offers = SmartOfferItemsController::Instance();
                // With at least one active offer the shop starts on the offer page; with none, or
                // without an offers controller, it starts on the items page.
                ui->shopWindow->OpenWindow(offers && offers->GetCountActive() > 0
                                               ? ShopPage::ActiveOfferTemporary
                                               : ShopPage::Items);
            }
            return;
        case GameState::ChooseRouteIsland:
            if (ui)
                OpenIfPresent(LocalInventoryHasRouteList()
                                  ? engine::Ref<WindowPopup>(ui->RouteListWindow)
                                  : engine::Ref<WindowPopup>(ui->EmptyRouteListWindow));
            return;
        default:
            break;
    }
    if (ui) OpenIfPresent(PlainWindowOf(*ui, state));
}

bool GameManager::IsPlayingState(GameState state) {
    const auto value = engine::ToUnderlying(state);
    // Values up to 20 are looked up in the mask, which also keeps the shift below 32 bits. For
    // example, 2 hits a set bit and plays, 7 hits a clear bit and does not, 21 plays without a
    // lookup, and a negative value never plays.
    return value > 20 || (value >= 0 && ((kPlayingStatesMask >> value) & 1u) != 0);
}

bool GameManager::IsInfinityResources() const {
    const SaveLoadManager* save = SaveLoadManager::Instance();
    return save && save->GameConfig.StartingResources == StartingResources::Infinity;
}

bool GameManager::CanOpenBuildingMenu() const {
    const BaseUIManager* ui = BaseUIManager::Instance();
    // The building plan must be shown and all five competing action buttons hidden; one visible
    // button, such as buttonEat, is enough to refuse.
    return ui && IsShown(ui->buildingPlan) && !IsShown(ui->buttonEat) && !IsShown(ui->buttonHeal) &&
           !IsShown(ui->buttonInteract) && !IsShown(ui->buttonSit) && !IsShown(ui->buttonSleep);
}

bool GameManager::CanInteract() const {
    const BaseUIManager* ui = BaseUIManager::Instance();
    return ui && IsShown(ui->buttonInteract);
}

bool GameManager::IsCreativeModeUnlocked() const {
    z_EconomyManager* economy = z_EconomyManager::Instance();
    return economy && economy->model().creativeModeEnabled;
}

void GameManager::NotifyAll_StartedGame() {
    StartedNewGame().Raise();
}

void GameManager::Initialize() {
    if (FPSMeterContoller* meter = FPSMeterContoller::Instance()) meter->OnGameManagerAwake();
}

void GameManager::OnEnable() {
    // Entering photo mode switches to PhotoMode and leaving it switches to InGame, whatever the
    // state was before.
    PhotoMode::EnterMode().Subscribe(this, &GameManager::PhotoModeOnEnterMode);
    PhotoMode::ExitMode().Subscribe(this, &GameManager::PhotoModeOnExitMode);
}

void GameManager::OnDisable() {
    // Must mirror OnEnable pair for pair, or a disabled manager would still change state on photo
    // mode events.
    PhotoMode::EnterMode().Unsubscribe(this, &GameManager::PhotoModeOnEnterMode);
    PhotoMode::ExitMode().Unsubscribe(this, &GameManager::PhotoModeOnExitMode);
}

}  // namespace Torvane
