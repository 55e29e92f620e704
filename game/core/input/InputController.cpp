/*
 * Fills one input snapshot per frame, first from the on-screen reader and then, when the mapping
 * layer gives a player, from a second reader laid on top. The same component hands game-state
 * changes to the gamepad support, which switches the control maps, and turns single actions on or
 * off through their bindings. Awake has to run before Update, because it creates the readers that
 * Update uses.
 */
#include "game/core/input/InputController.hpp"

#include <array>
#include <vector>

#include "engine/input/Input.hpp"
#include "engine/ui/EventSystem.hpp"

namespace Torvane::InputSystem {
namespace {

constexpr int32_t kJumpAction = 4;
constexpr std::array<int32_t, 2> kLookActions{31, 32};
constexpr int32_t kUiCancelAction = 36;

// Whether the primary pointer's button changed this frame over an interface element.
bool PrimaryPointerOverUi(engine::TouchPhase touchPhase, bool (*mouseChanged)(int)) {
    const engine::ui::EventSystem* events = engine::ui::EventSystem::current();
    if (!events) return false;
    const std::vector<engine::Touch> touches = engine::Input::touches();
    // Any touch settles the answer here, so the mouse is not asked while a finger is on the
    // screen.
    if (!touches.empty()) {
        const engine::Touch& primary = touches.front();
        return primary.phase == touchPhase && events->IsPointerOverGameObject(primary.fingerId);
    }
    return mouseChanged(0) && events->IsPointerOverGameObject();
}

// Sets the enabled flag of every binding of the actions, in every map of the player.
void SetBindingsEnabled(engine::InputPlayer* player, std::span<const int32_t> actionIds, bool enabled) {
    if (!player) return;
    // An action can be bound in several maps, so all of them are walked; the maps' own enabled
    // state is not changed here.
    for (engine::ControllerMap* map : player->maps())
        for (engine::ActionElementMap& binding : map->bindings())
            for (const int32_t id : actionIds)
                if (binding.actionId == id) binding.enabled = enabled;
}

}  // namespace

void InputController::Awake() {
    SimpleSingleton::Awake();
    InputMappingGamepadSupport* support = gameObject().GetComponent<InputMappingGamepadSupport>();
    if (!support) support = &gameObject().AddComponent<InputMappingGamepadSupport>();
    inputMappingGamepadSupport_ = support;
    currentController_ = std::make_unique<MobileController>();
    // Init answers null when the mapping layer is not ready or has no player 0; the on-screen
    // reader then works alone.
    if (engine::InputPlayer* player = support->Init())
        desktopController_ = std::make_unique<DesktopController>(*player);
}

void InputController::Update() {
    // A frame in which nothing acts keeps the former device: after a key press it stays
    // KeyboardMouse through idle frames until a finger or a gamepad acts.
    deviceInUse_ = DeviceActingThisFrame().value_or(deviceInUse_);
    // This reader assigns its fields outright, so it has to run first; run second, it would wipe
    // what the desktop reader had added.
    currentController_->ReadInput(input_);
    if (desktopController_) desktopController_->ReadInput(input_);
}

engine::InputPlayer* InputController::Player() const {
    return inputMappingGamepadSupport_ ? inputMappingGamepadSupport_->Player() : nullptr;
}

bool InputController::IsGamepadInput() const {
    return inputMappingGamepadSupport_ && inputMappingGamepadSupport_->IsGamepadInput();
}

void InputController::SetRebindingNow(bool rebinding) {
    // Stored before the gamepad check, so RebindingNow follows the call even when the maps are
    // left alone.
    rebindingNow_ = rebinding;
    if (!IsGamepadInput()) return;
    if (rebinding)
        inputMappingGamepadSupport_->DisableAllMAps();
    else
        OnChangeGameState(GameState::SettingsGame);
}

bool InputController::IsClickDownUI() {
    return PrimaryPointerOverUi(engine::TouchPhase::Began, &engine::Input::GetMouseButtonDown);
}

bool InputController::IsClickUpUI() {
    return PrimaryPointerOverUi(engine::TouchPhase::Ended, &engine::Input::GetMouseButtonUp);
}

void InputController::OnChangeGameState(GameState state) {
    if (inputMappingGamepadSupport_) inputMappingGamepadSupport_->SetGameState(state);
}

void InputController::OnOpenTutorialWindow() {
    if (!inputMappingGamepadSupport_) return;
    // This switches off every map, so the tutorial's map can only be enabled after it.
    inputMappingGamepadSupport_->DisableAllMAps();
    inputMappingGamepadSupport_->EnableTutorialMap();
}

void InputController::LookEnable(bool enabled) {
    if (inputMappingGamepadSupport_) SetBindingsEnabled(Player(), kLookActions, enabled);
}

void InputController::SetJumpAccess(bool enabled) {
    if (inputMappingGamepadSupport_) SetBindingsEnabled(Player(), std::array{kJumpAction}, enabled);
}

bool InputController::IsUiCancelDown() const {
    const engine::InputPlayer* player = Player();
    return inputMappingGamepadSupport_ && player && player->GetButtonDown(kUiCancelAction);
}

bool InputController::IsUiCancelHeld() const {
    const engine::InputPlayer* player = Player();
    return inputMappingGamepadSupport_ && player && player->GetButton(kUiCancelAction);
}

}  // namespace Torvane::InputSystem
