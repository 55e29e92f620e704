#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/input/InputMapData.hpp"

namespace engine {

// A controller the mapping layer knows: keyboard 0, mouse 0 and one joystick per gamepad. The
// hardware id of the keyboard and mouse is "Keyboard"; a joystick's is its type GUID.
struct Controller {
    ControllerType type = ControllerType::Keyboard;
    int32_t id = 0;
    std::string name;
    std::string hardwareId;
    bool connected = true;
};

inline constexpr const char* kKeyboardHardwareId = "Keyboard";

// A player's control map for one controller: the bindings of one category and layout.
class ControllerMap {
public:
    ControllerMap(int32_t id, int32_t controllerId, ControllerMapData data)
        : id_(id), controllerId_(controllerId), data_(std::move(data)) {}

    int32_t id() const { return id_; }
    ControllerType controllerType() const { return data_.controllerType; }
    int32_t controllerId() const { return controllerId_; }
    int32_t categoryId() const { return data_.categoryId; }
    int32_t layoutId() const { return data_.layoutId; }
    bool enabled() const { return data_.enabled; }
    void SetEnabled(bool enabled) { data_.enabled = enabled; }

    const std::vector<ActionElementMap>& bindings() const { return data_.bindings; }
    std::vector<ActionElementMap>& bindings() { return data_.bindings; }
    const ActionElementMap* FindBinding(int32_t bindingId) const;
    ActionElementMap* FindBinding(int32_t bindingId);
    bool ContainsBinding(int32_t bindingId) const { return FindBinding(bindingId) != nullptr; }
    std::vector<const ActionElementMap*> BindingsForAction(int32_t actionId) const;
    bool DeleteBinding(int32_t bindingId);
    // Sets the enabled flag of every binding of the action; returns how many there were.
    int SetActionBindingsEnabled(int32_t actionId, bool enabled);

    const ControllerMapData& data() const { return data_; }

private:
    int32_t id_;
    int32_t controllerId_;
    ControllerMapData data_;
};

}  // namespace engine
