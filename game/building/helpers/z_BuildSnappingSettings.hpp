#pragma once

#include <vector>

#include "engine/math/Vector.hpp"
#include "game/building/BuildItemId.hpp"
#include "game/utils/singletons/SimpleSingleton.hpp"

namespace Torvane::Building {

// Which types snap freely placed previews to a grid, and the grids.
class z_BuildSnappingSettings : public Kestrix::Utils::SimpleSingleton<z_BuildSnappingSettings> {
public:
    std::vector<Enums::BuildItemId> snappingPositionEnabled;
    engine::Vector3 positionHorizontalGrid{0.5f, 0.5f, 0.5f};
    engine::Vector3 positionVerticalGrid{0.25f, 0.25f, 0.25f};
    engine::Vector3 rotationGrid{45.0f, 45.0f, 45.0f};

    bool IsEnabled(Enums::BuildItemId type) const;
    // On appends the type; off removes every entry of it.
    void SetEnabled(Enums::BuildItemId type, bool enabled);
    // Whether the type's preview (with no parent) is placed freely.
    static bool IsSupported(Enums::BuildItemId type);

    // Snapping is on for the type in the scene's settings.
    static bool IsEnabledInScene(Enums::BuildItemId type);
};

}  // namespace Torvane::Building
