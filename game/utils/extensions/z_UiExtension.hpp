#pragma once

#include "engine/core/SceneObject.hpp"

// Moving the interface focus (gamepad and keyboard selection) to a control.
namespace z_UiExtension {

// Selects, in the current event system, the first selectable control on the object or its active
// descendants (depth first); nothing when there is none or no event system runs.
void SetUiFocus(engine::SceneObject& object);
void SetUiFocus(const engine::Component& component);

}  // namespace z_UiExtension
