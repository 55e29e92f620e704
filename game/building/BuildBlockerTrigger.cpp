/*
 * Sets up a blocker object in one call: its name, its layer and its link to a piece.
 */
#include "game/building/BuildBlockerTrigger.hpp"

#include <bit>
#include <cstdint>

#include "engine/core/SceneObject.hpp"
#include "game/utils/generated/z_Layers.hpp"

namespace Torvane::Building {

void BuildBlockerTrigger::Fill() {
    gameObject().SetName("BlockBuilder");
    // The constant is a bit mask while SetLayer takes an index, so the mask must hold exactly one
    // bit: a mask of 256 would give layer 8.
    gameObject().SetLayer(std::countr_zero(static_cast<uint32_t>(z_Layers::lmBuildBlockerTrigger)));
    buildItem = GetComponentInParent<BaseBuilding>(true);
}

}  // namespace Torvane::Building
