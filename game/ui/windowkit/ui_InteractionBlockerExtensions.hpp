#pragma once

#include "engine/core/Component.hpp"

// Timed interaction blocking for the object of any behaviour.
namespace ui_InteractionBlockerExtensions {

// Through the object's interaction blocker, added when missing.
void DisableInteraction(engine::Behaviour& behaviour, float time);
// Through the object's interaction blocker; nothing when it has none.
void EnableInteraction(engine::Behaviour& behaviour);

}  // namespace ui_InteractionBlockerExtensions
