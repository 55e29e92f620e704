/*
 * Picks a head colour through a pointer to a GameplayConst member, so one function serves
 * whichever colour field the caller names, and repaints a renderer with it.
 */
#include "game/devices/lights/TorchLook.hpp"

#include "game/utils/assets/z_AssetRegistry.hpp"
#include "game/utils/legacy/RepaintExt.hpp"

namespace TorchLook {

engine::Color Colour(engine::Color GameplayConst::*which) {
    // A missing registry counts the same as an asset that is not loaded.
    z_AssetRegistry* registry = z_AssetRegistry::Instance();
    if (const GameplayConst* loaded = registry ? registry->GetSync<GameplayConst>("") : nullptr)
        return loaded->*which;
    return GameplayConst{}.*which;
}

void Paint(const engine::Ref<engine::Renderer>& renderer, engine::Color GameplayConst::*which, bool force) {
    if (renderer) Torvane::Utils::Extension::RepaintExt::Repaint(*renderer, Colour(which), force);
}

}  // namespace TorchLook
