#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/serial/RecordFields.hpp"

namespace engine {

enum class ControllerType : int32_t { Keyboard = 0, Mouse = 1, Joystick = 2 };
enum class InputActionType : int32_t { Axis = 0, Button = 1 };
enum class ElementType : int32_t { Axis = 0, Button = 1 };
// Which part of an action or of an axis element a binding covers.
enum class AxisRange : int32_t { Full = 0, Positive = 1, Negative = 2 };
enum class Pole : int32_t { Positive = 0, Negative = 1 };

// An action of the mapping configuration; game code reads it by id.
struct InputAction {
    int32_t id = 0;
    std::string name;
    InputActionType type = InputActionType::Button;
    std::string descriptiveName;
    std::string positiveDescriptiveName;
    std::string negativeDescriptiveName;
    int32_t categoryId = 0;  // action category
    bool userAssignable = true;
};
DRIFTWOOD_FIELDS(InputAction, id, name, type, descriptiveName, positiveDescriptiveName,
                 negativeDescriptiveName, categoryId, userAssignable)

// A map category or an action category; the two lists pair up by name.
struct InputCategory {
    int32_t id = 0;
    std::string name;
    std::string descriptiveName;
};
DRIFTWOOD_FIELDS(InputCategory, id, name, descriptiveName)

// One binding: an element of a controller that drives an action.
struct ActionElementMap {
    int32_t id = -1;  // unique in the app; given when the binding joins a map
    int32_t actionId = 0;
    int32_t elementIdentifierId = 0;
    std::string elementIdentifierName;
    ElementType elementType = ElementType::Button;
    AxisRange axisRange = AxisRange::Full;  // for axis elements: the part of the axis used
    Pole axisContribution = Pole::Positive;
    bool invert = false;
    bool enabled = true;
};
DRIFTWOOD_FIELDS(ActionElementMap, id, actionId, elementIdentifierId, elementIdentifierName, elementType,
                 axisRange, axisContribution, invert, enabled)

// A control map as configured or stored: the bindings of one category and layout for one controller type.
struct ControllerMapData {
    ControllerType controllerType = ControllerType::Keyboard;
    int32_t categoryId = 0;
    int32_t layoutId = 0;
    bool enabled = true;
    std::vector<ActionElementMap> bindings;
};
DRIFTWOOD_FIELDS(ControllerMapData, controllerType, categoryId, layoutId, enabled, bindings)

// The mapping configuration: actions, categories and the default maps per controller type.
struct InputConfig {
    std::vector<InputAction> actions;
    std::vector<InputCategory> mapCategories;
    std::vector<InputCategory> actionCategories;
    std::vector<ControllerMapData> defaultMaps;
};
DRIFTWOOD_FIELDS(InputConfig, actions, mapCategories, actionCategories, defaultMaps)

}  // namespace engine
