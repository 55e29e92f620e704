/*
 * Ties gamepad events, the frame loop and the binding store to a set of players. Configure
 * supplies the mapping data and builds the players; until it has run, the per-frame update does
 * nothing. After that, each update lets the players evaluate their actions and then raises
 * frameUpdated for listeners. Controllers are not cached here: the lists are rebuilt from the
 * app's input devices on request, while joystick ownership lives in the players.
 */
#include "engine/input/InputManager.hpp"

#include <algorithm>

#include "engine/core/App.hpp"
#include "engine/input/BindingStore.hpp"
#include "engine/input/Input.hpp"

namespace engine {
namespace {

Controller JoystickController(const Gamepad& pad) {
    return {ControllerType::Joystick, pad.id, pad.name, pad.hardwareTypeGuid, pad.connected};
}

}  // namespace

InputManager::InputManager() : app_(App::Current()) {
    // The devices are made first so they outlive this manager's subscriptions.
    Gamepads& pads = InputDevices::Current().gamepads;
    connectSubscription_ =
        pads.connectedEvent().Subscribe([this](const Gamepad& p) { OnGamepadConnected(p); });
    disconnectSubscription_ =
        pads.disconnectedEvent().Subscribe([this](const Gamepad& p) { OnGamepadDisconnected(p); });
    // beforeUpdate makes the action states current before game code reads them in the frame's
    // Update.
    updateSubscription_ = app_.beforeUpdate().Subscribe([this] { Update(); });
}

// The subscribed lambdas capture this, so they must be gone before the members are. The devices
// are reached through app_, the app subscribed to, not through whichever app is current now.
InputManager::~InputManager() {
    app_.beforeUpdate().Unsubscribe(updateSubscription_);
    Gamepads& pads = app_.statics().Get<InputDevices>().gamepads;
    pads.connectedEvent().Unsubscribe(connectSubscription_);
    pads.disconnectedEvent().Unsubscribe(disconnectSubscription_);
}

InputManager& InputManager::Current() {
    return AppStatic<InputManager>::Get();
}

// A second call destroys the earlier players, so pointers to them or their maps dangle and
// joystick assignments are lost. Player ids run from 0, with names "Player0", "Player1" and so on.
void InputManager::Configure(InputConfig config, int playerCount) {
    config_ = std::move(config);
    players_.clear();
    for (int i = 0; i < playerCount; ++i) {
        auto& player =
            players_.emplace_back(std::make_unique<InputPlayer>(*this, i, "Player" + std::to_string(i)));
        player->LoadDefaultMaps(ControllerType::Keyboard);
        player->LoadDefaultMaps(ControllerType::Mouse);
    }
    ready_ = true;
    if (bindingStore_) bindingStore_->Load();
}

const InputAction* InputManager::FindAction(int32_t actionId) const {
    for (const InputAction& a : config_.actions)
        if (a.id == actionId) return &a;
    return nullptr;
}

const InputAction* InputManager::FindAction(std::string_view name) const {
    for (const InputAction& a : config_.actions)
        if (a.name == name) return &a;
    return nullptr;
}

const InputCategory* InputManager::FindMapCategory(int32_t categoryId) const {
    for (const InputCategory& c : config_.mapCategories)
        if (c.id == categoryId) return &c;
    return nullptr;
}

const InputCategory* InputManager::FindActionCategory(std::string_view name) const {
    for (const InputCategory& c : config_.actionCategories)
        if (c.name == name) return &c;
    return nullptr;
}

// Returns copies, because each player's map gets binding ids of its own written into the data.
std::vector<ControllerMapData> InputManager::DefaultMaps(ControllerType type) const {
    std::vector<ControllerMapData> found;
    for (const ControllerMapData& m : config_.defaultMaps)
        if (m.controllerType == type) found.push_back(m);
    return found;
}

// A stored result wins even when its list is empty; the defaults serve when there is no store, no
// such joystick or nothing stored.
std::vector<ControllerMapData> InputManager::JoystickMaps(const InputPlayer& player,
                                                          int32_t joystickId) const {
    const auto joystick = FindController(ControllerType::Joystick, joystickId);
    if (bindingStore_ && joystick)
        if (auto stored = bindingStore_->LoadJoystickMaps(player, joystick->hardwareId))
            return std::move(*stored);
    return DefaultMaps(ControllerType::Joystick);
}

InputPlayer* InputManager::GetPlayer(int32_t playerId) {
    for (auto& p : players_)
        if (p->id() == playerId) return p.get();
    return nullptr;
}

std::vector<Controller> InputManager::controllers() const {
    std::vector<Controller> all{{ControllerType::Keyboard, 0, "Keyboard", kKeyboardHardwareId, true},
                                {ControllerType::Mouse, 0, "Mouse", kKeyboardHardwareId, true}};
    for (const Controller& j : joysticks()) all.push_back(j);
    return all;
}

std::vector<Controller> InputManager::joysticks() const {
    std::vector<Controller> found;
    const Gamepads& pads = app_.statics().Get<InputDevices>().gamepads;
    for (const Gamepad& pad : pads.all()) found.push_back(JoystickController(pad));
    return found;
}

// Keyboard and mouse both have id 0, so the id identifies a controller only together with its
// type.
std::optional<Controller> InputManager::FindController(ControllerType type, int32_t id) const {
    for (const Controller& c : controllers())
        if (c.type == type && c.id == id) return c;
    return std::nullopt;
}

// An unknown id changes nothing. Removing before adding keeps a joystick with one owner at a time,
// so JoystickOwner can return the first match.
void InputManager::AssignJoystick(InputPlayer& player, int32_t joystickId) {
    if (!FindController(ControllerType::Joystick, joystickId)) return;
    for (auto& other : players_)
        if (other.get() != &player) other->RemoveJoystick(joystickId);
    player.AddJoystick(joystickId);
}

InputPlayer* InputManager::JoystickOwner(int32_t joystickId) {
    for (auto& p : players_)
        if (p->HasJoystick(joystickId)) return p.get();
    return nullptr;
}

// Together with Configure this loads the bindings once both a store and players exist, whichever
// comes first.
void InputManager::SetBindingStore(std::unique_ptr<BindingStore> store) {
    bindingStore_ = std::move(store);
    if (bindingStore_ && ready_) bindingStore_->Load();
}

void InputManager::OnGamepadConnected(const Gamepad& pad) {
    controllerConnected_.Raise(JoystickController(pad));
}

// Players let go first, so a controllerDisconnected listener that asks JoystickOwner finds none.
void InputManager::OnGamepadDisconnected(const Gamepad& pad) {
    for (auto& p : players_) p->RemoveJoystick(pad.id);
    controllerDisconnected_.Raise(JoystickController(pad));
}

void InputManager::Update() {
    if (!ready_) return;
    const float now = app_.time().unscaledTime();
    for (auto& p : players_) {
        p->UpdateActions(now);
        p->UpdateLastActive();
    }
    // Raised after the player loop, so listeners see every player's state for this frame and may
    // change bindings while no map is being iterated.
    frameUpdated_.Raise();
}

}  // namespace engine
