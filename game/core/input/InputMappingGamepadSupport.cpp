/*
 * Ties one input player to the gamepads and to the game state. Init takes the player, gives it the
 * gamepads that have no owner and subscribes to two events; from then on, a connected gamepad is
 * assigned and an added controller has the maps applied again. The state last stored in
 * currentGameMode picks a row of map categories, which are enabled on the player. Before Init
 * succeeds there is no player, and the methods that need one do nothing.
 */
#include "game/core/input/InputMappingGamepadSupport.hpp"

#include <array>
#include <vector>

#include "engine/input/BindingStore.hpp"
#include "engine/input/InputManager.hpp"
#include "game/core/GameManager.hpp"

namespace Torvane::InputSystem {
namespace {

using Row = std::vector<int32_t>;

// One row per state, in the order of the states' numbers.
const std::array<Row, 32>& GameModeToMapCategory() {
    // The state's number is the row index, so a new state needs its row at the same position and a
    // larger array size. InGame, the third row, has index 2 and enables categories 0, 24, 2 and
    // 19.
    static const std::array<Row, 32> table{
        Row{3, 0, 24, 2, 19},  // None
        Row{3, 2},             // MainMenu
        Row{0, 24, 2, 19},     // InGame
        Row{3, 5, 2},          // ChestInventory
        Row{3, 5, 2},          // InventoryMenu
        Row{3, 14, 2},         // CraftMenu
        Row{3, 14, 2},         // BuildingMenu
        Row{3, 2},             // DialogWindow
        Row{3, 2},             // Dead
        Row{3, 0, 24, 2, 19},  // Tutorial
        Row{3, 0, 24, 2, 19},  // Shop
        Row{3, 0, 24, 2, 19},  // CheatPanel
        Row{15, 2},            // NewGameConfig
        Row{17, 19},           // InGameCutscene
        Row{3, 0, 24, 2, 19},  // PreDead
        Row{3, 0, 24, 2, 19},  // SendBugReport
        Row{3, 2},             // RenameChest
        Row{3, 2},             // Talk
        Row{3, 5, 2},          // TradeTrasher
        Row{4, 16, 3, 2},      // SelectSlotSave
        Row{3, 2},             // Pause
        Row{3, 2},             // ChestCode
        Row{3, 2},             // ChestPuzzle
        Row{3, 2},             // GiftUser
        Row{4, 3, 2},          // ChooseRouteIsland
        Row{3, 5, 2},          // ChestTreasureInventory
        Row{3, 2},             // TextChat
        Row{8, 3, 14, 2},      // Customization
        Row{9},                // CustomizationColorPicker
        Row{3, 12, 14, 2},     // SettingsGame
        Row{9, 2},             // RepaintMenu
        Row{23, 0, 24, 2},     // PhotoMode
    };
    return table;
}

constexpr int32_t kTutorialCategory = 3;

}  // namespace

std::span<const int32_t> InputMappingGamepadSupport::MapCategoriesOf(GameState state) {
    const auto index = static_cast<size_t>(state);
    // A state past the last row gets an empty list, so no category is enabled for it.
    if (index >= GameModeToMapCategory().size()) return {};
    // The span points into the static table, so it stays valid after the return.
    return GameModeToMapCategory()[index];
}

engine::InputPlayer* InputMappingGamepadSupport::Init() {
    engine::InputManager& mapping = engine::InputManager::Current();
    if (!mapping.isReady()) return nullptr;
    player_ = mapping.GetPlayer(0);
    if (!player_) return nullptr;
    // A gamepad that already has an owner is left with it.
    for (const engine::Controller& gamepad : mapping.joysticks())
        if (!mapping.JoystickOwner(gamepad.id)) AssignJoystickToPlayer(gamepad);
    // Both callbacks capture this object, so the subscription ids are kept for OnDestroy to remove
    // them.
    connectedSubscription_ = mapping.controllerConnected().Subscribe(
        [this](const engine::Controller& controller) { OnControllerConnected(controller); }, this);
    addedSubscription_ = player_->controllerAdded().Subscribe(
        [this](engine::ControllerKey key) { OnControllerAdded(key); }, this);
    return player_;
}

bool InputMappingGamepadSupport::IsGamepadInput() const {
    if (!player_) return false;
    if (const auto last = player_->lastActiveController())
        return last->type == engine::ControllerType::Joystick;
    return player_->HasJoystick(0);
}

void InputMappingGamepadSupport::SetGameState(GameState state) {
    currentGameMode = state;
    SetControllerMapsForCurrentGameMode();
}

void InputMappingGamepadSupport::SetControllerMapsForCurrentGameMode() {
    if (!player_) return;
    // Going from InGame to ChestInventory with a gamepad turns everything off and then 3, 5 and 2
    // on, so the play categories 0, 24 and 19 end. Without a gamepad in use nothing is turned off
    // here, and the new categories are added to those already on.
    if (IsGamepadInput()) DisableAllMAps();
    for (const int32_t category : MapCategoriesOf(currentGameMode)) player_->SetMapsEnabled(true, category);
}

void InputMappingGamepadSupport::DisableAllMAps() {
    if (player_) player_->SetAllMapsEnabled(false);
}

void InputMappingGamepadSupport::EnableTutorialMap() {
    // Narrowed to the joystick's maps; keyboard and mouse maps of this category are not enabled by
    // this call.
    if (player_) player_->SetMapsEnabled(true, engine::ControllerType::Joystick, kTutorialCategory);
}

void InputMappingGamepadSupport::AssignJoystickToPlayer(const engine::Controller& gamepad) {
    if (!player_) return;
    const GameManager* manager = GameManager::Instance();
    // Refreshed before the assignment, because OnControllerAdded picks the maps from
    // currentGameMode and would otherwise use an outdated state. Without a game manager the row
    // for None applies.
    currentGameMode = manager ? manager->gameState() : GameState::None;
    engine::InputManager::Current().AssignJoystick(*player_, gamepad.id);
}

void InputMappingGamepadSupport::ResetKeyboard() {
    if (!player_) return;
    player_->LoadDefaultMaps(engine::ControllerType::Keyboard);
    player_->LoadDefaultMaps(engine::ControllerType::Mouse);
    player_->LoadDefaultMaps(engine::ControllerType::Joystick);
    // The store is optional; without one the defaults are loaded but not saved.
    if (engine::BindingStore* store = engine::InputManager::Current().bindingStore()) store->Save();
}

void InputMappingGamepadSupport::OnControllerConnected(const engine::Controller& controller) {
    if (controller.type != engine::ControllerType::Joystick) return;
    // The event's controller is looked up again by id, and nothing is assigned if it is not found.
    if (const auto gamepad =
            engine::InputManager::Current().FindController(engine::ControllerType::Joystick, controller.id))
        AssignJoystickToPlayer(*gamepad);
}

// The key is not needed, since the maps depend on the game state and not on which controller was
// added.
void InputMappingGamepadSupport::OnControllerAdded(engine::ControllerKey) {
    SetControllerMapsForCurrentGameMode();
}

void InputMappingGamepadSupport::OnDestroy() {
    // A player is set only when Init got as far as subscribing, so this check also covers both
    // subscription ids.
    if (!player_) return;
    engine::InputManager::Current().controllerConnected().Unsubscribe(connectedSubscription_);
    player_->controllerAdded().Unsubscribe(addedSubscription_);
}

}  // namespace Torvane::InputSystem
