#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.hpp"
#include "engine/input/ControllerMap.hpp"
#include "engine/math/Vector.hpp"

namespace engine {

class InputManager;

struct ControllerKey {
    ControllerType type = ControllerType::Keyboard;
    int32_t id = 0;
    bool operator==(const ControllerKey&) const = default;
};

// A player of the mapping layer: its controllers (keyboard 0 and mouse 0 always, plus the joysticks
// assigned to it), its control maps, and the per-frame state of every action read through them.
class InputPlayer {
public:
    InputPlayer(InputManager& manager, int32_t id, std::string name);
    InputPlayer(const InputPlayer&) = delete;
    InputPlayer& operator=(const InputPlayer&) = delete;

    int32_t id() const { return id_; }
    const std::string& name() const { return name_; }

    // Controllers.
    const std::vector<int32_t>& joysticks() const { return joysticks_; }
    bool HasJoystick(int32_t joystickId) const;
    std::vector<ControllerKey> controllers() const;
    // The controller that last went active for this player; none before any activity.
    std::optional<ControllerKey> lastActiveController() const { return lastActive_; }
    Event<ControllerKey>& controllerAdded() { return controllerAdded_; }
    Event<ControllerKey>& controllerRemoved() { return controllerRemoved_; }

    // Maps.
    std::vector<ControllerMap*> maps();
    std::vector<ControllerMap*> maps(ControllerType type, int32_t controllerId);
    ControllerMap* GetMap(ControllerType type, int32_t controllerId, int32_t categoryId,
                          int32_t layoutId = 0);
    ControllerMap* FindMap(int32_t mapId);
    void SetMapsEnabled(bool enabled, int32_t categoryId);
    void SetMapsEnabled(bool enabled, ControllerType type, int32_t categoryId);
    void SetAllMapsEnabled(bool enabled);
    void SetAllMapsEnabled(bool enabled, ControllerType type);
    // Replaces the maps of every controller of the type with the configuration's defaults.
    void LoadDefaultMaps(ControllerType type);

    // Actions, by id, for the frame that runs. Unknown ids read 0 and released.
    bool GetButton(int32_t actionId) const;
    bool GetButtonDown(int32_t actionId) const;
    bool GetButtonUp(int32_t actionId) const;
    bool GetNegativeButton(int32_t actionId) const;
    bool GetNegativeButtonDown(int32_t actionId) const;
    bool GetNegativeButtonUp(int32_t actionId) const;
    float GetAxis(int32_t actionId) const;
    float GetAxisPrev(int32_t actionId) const;
    Vector2 GetAxis2D(int32_t xActionId, int32_t yActionId) const;
    // Seconds the positive button has been held, 0 while released.
    float GetButtonTimePressed(int32_t actionId) const;
    // Released this frame after a hold of at least minSeconds and at most maxSeconds.
    bool GetButtonTimedPressUp(int32_t actionId, float minSeconds, float maxSeconds) const;
    // Held, and the hold reached `seconds` in this frame.
    bool GetButtonTimedPressDown(int32_t actionId, float seconds) const;

private:
    friend class InputManager;

    struct ActionState {
        float value = 0.0f;
        float previousValue = 0.0f;
        bool pressed = false, wasPressed = false, tapped = false;
        bool negative = false, wasNegative = false, negativeTapped = false;
        float pressStart = 0.0f;
        float heldSeconds = 0.0f, previousHeldSeconds = 0.0f;
        float releasedAfter = 0.0f;
    };
    const ActionState* State(int32_t actionId) const;
    friend class BindingStore;
    void AddMap(ControllerMapData data, int32_t controllerId);
    void ReplaceMaps(ControllerType type, int32_t controllerId, std::vector<ControllerMapData> maps);
    void AddJoystick(int32_t joystickId);
    void RemoveJoystick(int32_t joystickId);
    void UpdateActions(float now);
    void UpdateLastActive();

    InputManager& manager_;
    int32_t id_;
    std::string name_;
    std::vector<int32_t> joysticks_;
    std::vector<ControllerMap> maps_;
    std::map<int32_t, ActionState> actions_;
    std::optional<ControllerKey> lastActive_;
    Event<ControllerKey> controllerAdded_;
    Event<ControllerKey> controllerRemoved_;
};

}  // namespace engine
