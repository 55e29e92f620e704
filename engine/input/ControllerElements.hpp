#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/input/InputMapData.hpp"

namespace engine {

struct InputDevices;

// One element a controller type offers to bindings. Keyboard elements are the key codes; the mouse
// has its three axes then its buttons; gamepads their six axes then their buttons.
struct ControllerElement {
    int32_t id = 0;
    std::string_view name;
    ElementType type = ElementType::Button;
};

std::optional<ControllerElement> FindElement(ControllerType type, int32_t elementId);
std::optional<ControllerElement> FindElement(ControllerType type, std::string_view name);

// The element's value in `frame`: buttons 0 or 1, axes -1..1 (mouse axes in motion units). A
// disconnected or unknown controller reads 0.
float ReadElement(const InputDevices& devices, ControllerType type, int32_t controllerId, int32_t elementId,
                  int32_t frame);
// A button element pressed and released between the previous frame and this one.
bool TappedElement(const InputDevices& devices, ControllerType type, int32_t controllerId, int32_t elementId,
                   int32_t frame);

// The first element that went active in `frame`: a button going down, or an axis beyond half way
// (its sign in `direction`). Mouse axes are skipped when asked.
struct ElementActivity {
    ControllerElement element;
    float direction = 1.0f;
};
std::optional<ElementActivity> FirstActiveElement(const InputDevices& devices, ControllerType type,
                                                  int32_t controllerId, int32_t frame, bool skipMouseX,
                                                  bool skipMouseY);

}  // namespace engine
