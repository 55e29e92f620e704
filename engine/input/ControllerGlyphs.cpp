#include "engine/input/ControllerGlyphs.hpp"

#include "engine/input/InputManager.hpp"

namespace engine {

void ControllerGlyphs::Add(GlyphEntry entry) {
    entries_.push_back(std::move(entry));
}

std::optional<GlyphRecord> ControllerGlyphs::GetGlyph(std::string_view hardwareId,
                                                      std::string_view elementName) const {
    for (const GlyphEntry& e : entries_)
        if (e.hardwareId == hardwareId && e.elementName == elementName) return e.glyph;
    return std::nullopt;
}

namespace {

struct ActiveBinding {
    std::string hardwareId;
    std::string elementName;
};

// The action's first binding on the player's active controller (the last active joystick, else
// the player's first joystick when none was active, else the keyboard and the mouse, which count
// as one); only in enabled maps unless asked.
std::optional<ActiveBinding> FirstActiveBinding(InputPlayer& player, std::string_view actionName,
                                                bool disabledMapsToo = false) {
    InputManager& manager = InputManager::Current();
    const InputAction* action = manager.FindAction(actionName);
    if (!action) return std::nullopt;
    std::vector<ControllerKey> active;
    const auto last = player.lastActiveController();
    if (last && last->type == ControllerType::Joystick) {
        active.push_back(*last);
    } else if (!last && !player.joysticks().empty()) {
        active.push_back({ControllerType::Joystick, player.joysticks().front()});
    } else {
        active = {{ControllerType::Keyboard, 0}, {ControllerType::Mouse, 0}};
    }
    for (const ControllerKey& key : active) {
        const auto controller = manager.FindController(key.type, key.id);
        if (!controller) continue;
        for (ControllerMap* map : player.maps(key.type, key.id)) {
            if (!map->enabled() && !disabledMapsToo) continue;
            for (const ActionElementMap* b : map->BindingsForAction(action->id))
                if (b->enabled) return ActiveBinding{controller->hardwareId, b->elementIdentifierName};
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<GlyphRecord> ControllerGlyphs::GetGlyphForAction(InputPlayer& player,
                                                               std::string_view actionName) const {
    const auto binding = FirstActiveBinding(player, actionName);
    if (!binding) return std::nullopt;
    return GetGlyph(binding->hardwareId, binding->elementName);
}

std::string ControllerGlyphs::BoundElementName(InputPlayer& player, std::string_view actionName) {
    // A state whose maps leave the action out (the cutscene reads its jump key directly) still
    // names the key the action is bound to.
    auto binding = FirstActiveBinding(player, actionName);
    if (!binding) binding = FirstActiveBinding(player, actionName, true);
    return binding ? binding->elementName : std::string();
}

}  // namespace engine
