/*
 * Finds the glyph or text for an action's current binding by way of the hub's player and the
 * engine's glyph service. BindingText builds on the other lookups and chooses between sprite tag,
 * display name and key name.
 */
#include "game/core/input/labels/InputGlyphs.hpp"

#include <string>

#include "engine/input/InputManager.hpp"
#include "game/core/input/InputController.hpp"

namespace Torvane::InputSystem {

std::optional<engine::GlyphRecord> GlyphForAction(std::string_view actionName) {
    const InputController* hub = InputController::Instance();
    engine::InputPlayer* player = hub ? hub->Player() : nullptr;
    if (!player) return std::nullopt;
    return engine::InputManager::Current().glyphs().GetGlyphForAction(*player, actionName);
}

std::string SpriteName(const engine::GlyphRecord& glyph) {
    return glyph.spriteSheet + "/" + std::to_string(glyph.spriteIndex);
}

bool IsGamepadInUse() {
    const InputController* hub = InputController::Instance();
    return hub && hub->IsGamepadInput();
}

std::string BindingText(std::string_view actionName) {
    const auto glyph = GlyphForAction(actionName);
    if (!glyph) {
        // Keys have no pictures: their names say them.
        const InputController* hub = InputController::Instance();
        engine::InputPlayer* player = hub ? hub->Player() : nullptr;
        // Without a glyph the element name is given only while no gamepad is in use; a gamepad
        // binding lacking one yields an empty text.
        return player && !IsGamepadInUse() ? engine::ControllerGlyphs::BoundElementName(*player, actionName)
                                           : "";
    }
    if (IsGamepadInUse()) return "<sprite=\"controllers\" index=" + std::to_string(glyph->spriteIndex) + ">";
    return glyph->displayName;
}

}  // namespace Torvane::InputSystem
