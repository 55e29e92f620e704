/*
 * Works out which button picture and action name to show to player 0. The active controller is
 * chosen first, then its maps are searched for a binding of the action, and that binding's element
 * and axis range select the picture.
 */
#include "game/guided/devtools/ShowControllerGlyphs.hpp"

#include "engine/input/InputManager.hpp"
#include "engine/input/InputPlayer.hpp"
#include "game/guided/devtools/ControllerGlyphs.hpp"

namespace _Test {
namespace {

// The player's last active controller, else its first gamepad, else the keyboard.
engine::ControllerKey ActiveController(const engine::InputPlayer& player) {
    // The order matters: the last used device wins even when it is not a gamepad, and the first
    // joystick counts just when nothing was used yet.
    if (const auto last = player.lastActiveController()) return *last;
    if (!player.joysticks().empty()) return {engine::ControllerType::Joystick, player.joysticks().front()};
    return {engine::ControllerType::Keyboard, 0};
}

}  // namespace

std::optional<ShowControllerGlyphs::Shown> ShowControllerGlyphs::WhatToShow() const {
    engine::InputManager& input = engine::InputManager::Current();
    engine::InputPlayer* player = input.GetPlayer(0);
    const engine::InputAction* action = input.FindAction(showGlyphHelpForAction);
    const ControllerGlyphs* glyphs = ControllerGlyphs::Instance();
    if (!player || !action || !glyphs) return std::nullopt;
    const engine::ControllerKey active = ActiveController(*player);
    // Pictures are for gamepads, so the keyboard fallback ends here with nothing to show.
    if (active.type != engine::ControllerType::Joystick) return std::nullopt;
    const auto controller = input.FindController(active.type, active.id);
    if (!controller) return std::nullopt;
    for (engine::ControllerMap* map : player->maps(active.type, active.id))
        for (const engine::ActionElementMap& binding : map->bindings()) {
            if (binding.actionId != action->id) continue;
            const auto picture =
                glyphs->GetGlyph(controller->hardwareId, binding.elementIdentifierId, binding.axisRange);
            // The first binding of the action decides: without a picture the search ends and later
            // bindings are not tried. An empty name means the picture is not set.
            if (!picture || picture->empty()) return std::nullopt;
            return Shown{*picture, action->descriptiveName};
        }
    return std::nullopt;
}

}  // namespace _Test
