#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/input/ControllerGlyphs.hpp"
#include "engine/input/ControllerMap.hpp"
#include "engine/input/InputMapData.hpp"
#include "engine/ui/Text.hpp"

namespace Torvane::InputSystem {

// The device and the map categories the remapping screen lists.
struct ControllerConfig {
    std::vector<engine::Controller> controllers;
    std::vector<int32_t> mapCategoryIds;

    bool IsGamepad() const { return controllers.size() == 1; }
    // "Keyboard", or the gamepad's hardware type id.
    std::string GetHardwareId() const;
};

struct RemapActionInfo {
    int32_t mapCategoryId = 0;
    engine::InputAction action;
};

struct RemapAction {
    RemapAction(int32_t mapCategoryId, engine::InputAction action, int32_t groupId)
        : uiCategory(groupId), actionInfo{mapCategoryId, std::move(action)} {}

    // The group the action is listed under.
    int32_t uiCategory = 0;
    RemapActionInfo actionInfo;
};

// One binding as shown.
struct ActionInput {
    std::string elementIdentifierName;
    int32_t actionElementMapId = -1;
    std::optional<engine::GlyphRecord> glyphMap;

    std::string ToString() const { return elementIdentifierName + ":" + std::to_string(actionElementMapId); }
};

struct ElementMapForAction {
    std::optional<ActionInput> PrimaryAction;
    std::optional<ActionInput> SecondaryAction;

    bool HasPrimaryAction() const { return PrimaryAction.has_value(); }
    bool HasSecondaryAction() const { return SecondaryAction.has_value(); }
};

// The binding being replaced: the id of its map (none for an empty slot) and its own id (-1 for an
// empty slot). The map is kept by id, so reloaded maps never leave it dangling.
struct TargetMapping {
    std::optional<int32_t> controllerMap;
    int32_t actionElementMapId = -1;
};

// The title row of a category of actions.
class CategoryTitle : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Text> text;

    void SetText(const std::string& value) {
        if (text) text->SetText(value);
    }
};

// Whether a binding shows in a row of that range: a full-range axis in a Full row, anything else in
// the Positive or Negative row of the way it contributes.
bool ShowsInRange(const engine::ActionElementMap& binding, engine::AxisRange range);

}  // namespace Torvane::InputSystem
