/*
 * Remembers for which types snapping is on and tells whether a type can use it. The on state is
 * mere presence in a list, while support is read from the type's preview, so the two answers are
 * independent.
 */
#include "game/building/helpers/z_BuildSnappingSettings.hpp"

#include <algorithm>

#include "game/building/preview/PhantomManager.hpp"
#include "game/building/preview/PhantomScript.hpp"

namespace Torvane::Building {

bool z_BuildSnappingSettings::IsEnabled(Enums::BuildItemId type) const {
    return std::find(snappingPositionEnabled.begin(), snappingPositionEnabled.end(), type) !=
           snappingPositionEnabled.end();
}

void z_BuildSnappingSettings::SetEnabled(Enums::BuildItemId type, bool enabled) {
    if (enabled) {
        snappingPositionEnabled.push_back(type);
    } else {
        // Enabling a type twice stores it twice; erasing all its entries lets a single switch-off
        // make IsEnabled false.
        std::erase(snappingPositionEnabled, type);
    }
}

bool z_BuildSnappingSettings::IsSupported(Enums::BuildItemId type) {
    const PhantomManager* previews = PhantomManager::Instance();
    const PhantomScript* preview = previews ? previews->GetPhantom(type, Enums::BuildItemId::None) : nullptr;
    return preview && preview->FreePlacement();
}

bool z_BuildSnappingSettings::IsEnabledInScene(Enums::BuildItemId type) {
    const z_BuildSnappingSettings* settings = Instance();
    return settings && settings->IsEnabled(type);
}

}  // namespace Torvane::Building
