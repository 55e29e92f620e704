#pragma once

#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/Vector.hpp"
#include "game/building/PoolingPiece.hpp"

namespace Torvane::Building {

// A zip-line post, as far as connecting a cable to it needs it: where the rope attaches. The ride
// and the cable's own parts come with the zip line.
class ZipLineBaseBuilding
    : public PoolingPiece<Enums::BuildItemId::ZipLine, SBIZipLine, &SavingDataLists::zipBases> {
public:
    engine::Ref<engine::Transform> linePoint;  // the rope's attachment point

    // The attachment point's world position, the post's own without one.
    engine::Vector3 LinePointPosition() const {
        return linePoint ? linePoint->position() : transform().position();
    }
};

}  // namespace Torvane::Building
