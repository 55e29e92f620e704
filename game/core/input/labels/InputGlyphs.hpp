#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/input/ControllerGlyphs.hpp"

namespace Torvane::InputSystem {

// The glyph of the action's current binding for the hub's input player; none without a hub, a
// player or a glyph.
std::optional<engine::GlyphRecord> GlyphForAction(std::string_view actionName);
// The glyph's picture as an image sprite name: its sheet, "/" and its index ("controllers/3").
std::string SpriteName(const engine::GlyphRecord& glyph);
// Whether the hub reports a gamepad in use; false without a hub.
bool IsGamepadInUse();
// The action's bound control in a text: with a gamepad in use its sprite tag, else its display
// name, or the bound key's own name where it has no glyph; empty without a binding.
std::string BindingText(std::string_view actionName);

}  // namespace Torvane::InputSystem
