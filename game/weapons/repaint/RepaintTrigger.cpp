/*
 * Recolours all renderers of one building part and remembers the colour; painting and resetting
 * share one path and differ only in the force flag.
 */
#include "game/weapons/repaint/RepaintTrigger.hpp"

#include "game/utils/legacy/RepaintExt.hpp"
#include "game/world/effects/ParticleDestructionView.hpp"

namespace Torvane::Interaction {

void RepaintTrigger::Repaint(const engine::Color& colour) {
    Apply(colour, false);
}

void RepaintTrigger::ResetColor() {
    Apply(defaultColor, true);
}

void RepaintTrigger::Apply(const engine::Color& colour, bool force) {
    // Stored even if no renderer is set, so color() reports the last colour requested.
    color_ = colour;
    for (const engine::Ref<engine::Renderer>& renderer : recoloredRenderers)
        if (renderer) Utils::Extension::RepaintExt::Repaint(*renderer, colour, force);
}

}  // namespace Torvane::Interaction
