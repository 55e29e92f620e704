#pragma once

#include <span>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/math/Vector.hpp"
#include "engine/physics/PhysicsTypes.hpp"

namespace engine {
class BoxCollider;
}

namespace Torvane::Building {

class BasePoolingBuilding;

// One invisible edge wall of a floor that keeps a beginner on the raft during the tutorial.
class FloorTutorialLimit : public engine::Component {
public:
    engine::Ref<engine::BoxCollider> boxCollider;
    engine::Ref<BasePoolingBuilding> floor;

    // Template step: the box on this object, the piece above it.
    void Fill();
    // Switches the box on or off.
    void SetEnabled(bool enabled);
};

// Switches every limit of the list on or off.
void SetLimitsEnabled(std::span<const engine::Ref<FloorTutorialLimit>> limits, bool enabled);

// Casts one ray of the given length into the tutorial-limit layer through a buffer of `hits`,
// collects the limits met in the order the query reports them and, at the first that belongs
// to a piece other than `floor`, switches off all collected so far, that one included.
void OffLimitersTowardsNeighbour(const BasePoolingBuilding& floor, std::span<engine::RaycastHit> hits,
                                 const engine::Vector3& origin, const engine::Vector3& direction,
                                 float length);

// A floor with edge limits was built (`built`) or removed while the tutorial runs: a build clears
// the tutorial's floor wait; with no shark active the floor's own limits are switched on; then the
// limits of every saved floor are tested again.
void OnTutorialFloorChanged(std::span<const engine::Ref<FloorTutorialLimit>> ownLimits, bool built);

}  // namespace Torvane::Building
