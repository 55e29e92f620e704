#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Event.hpp"
#include "engine/input/ControllerGlyphs.hpp"
#include "engine/input/InputPlayer.hpp"

namespace engine {

class App;
class BindingStore;
struct Gamepad;

// The current app's input-mapping layer: the configuration, the players, the controllers and the
// per-frame evaluation of every player's actions (before the frame's Update).
class InputManager {
public:
    InputManager();
    ~InputManager();
    InputManager(const InputManager&) = delete;
    InputManager& operator=(const InputManager&) = delete;

    static InputManager& Current();

    // Sets the configuration and makes the players, each with the default keyboard and mouse maps.
    void Configure(InputConfig config, int playerCount = 1);
    bool isReady() const { return ready_; }
    const InputConfig& config() const { return config_; }

    const InputAction* FindAction(int32_t actionId) const;
    const InputAction* FindAction(std::string_view name) const;
    const InputCategory* FindMapCategory(int32_t categoryId) const;
    const InputCategory* FindActionCategory(std::string_view name) const;
    std::vector<ControllerMapData> DefaultMaps(ControllerType type) const;
    // The maps a joystick starts with for the player: stored ones for its hardware, else the defaults.
    std::vector<ControllerMapData> JoystickMaps(const InputPlayer& player, int32_t joystickId) const;

    InputPlayer* GetPlayer(int32_t playerId);
    const std::vector<std::unique_ptr<InputPlayer>>& players() const { return players_; }

    // Keyboard 0, mouse 0 and every gamepad seen, connected or not.
    std::vector<Controller> controllers() const;
    std::vector<Controller> joysticks() const;
    std::optional<Controller> FindController(ControllerType type, int32_t id) const;
    // Gives the joystick to the player, taking it from any other player first.
    void AssignJoystick(InputPlayer& player, int32_t joystickId);
    // The player holding the joystick, or none.
    InputPlayer* JoystickOwner(int32_t joystickId);
    Event<const Controller&>& controllerConnected() { return controllerConnected_; }
    Event<const Controller&>& controllerDisconnected() { return controllerDisconnected_; }

    void SetBindingStore(std::unique_ptr<BindingStore> store);
    BindingStore* bindingStore() { return bindingStore_.get(); }
    ControllerGlyphs& glyphs() { return glyphs_; }

    // Raised each frame after the actions were evaluated; rebinding listeners poll here.
    Event<>& frameUpdated() { return frameUpdated_; }
    int32_t NextBindingId() { return ++lastBindingId_; }
    int32_t NextMapId() { return ++lastMapId_; }

private:
    void Update();
    void OnGamepadConnected(const Gamepad& pad);
    void OnGamepadDisconnected(const Gamepad& pad);

    App& app_;
    InputConfig config_;
    bool ready_ = false;
    std::vector<std::unique_ptr<InputPlayer>> players_;
    std::unique_ptr<BindingStore> bindingStore_;
    ControllerGlyphs glyphs_;
    Event<const Controller&> controllerConnected_;
    Event<const Controller&> controllerDisconnected_;
    Event<> frameUpdated_;
    int32_t lastBindingId_ = 0;
    int32_t lastMapId_ = 0;
    uint64_t updateSubscription_ = 0;
    uint64_t connectSubscription_ = 0;
    uint64_t disconnectSubscription_ = 0;
};

}  // namespace engine
