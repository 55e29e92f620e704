#pragma once

#include "engine/math/Vector.hpp"
#include "engine/physics/Bounds.hpp"

struct SavingData;

namespace engine {
class Random;
}

namespace Torvane::Dovo {

// The raft's geometry: the box around its square and log floors, the middle points of the box's
// sides, the flying player's box and the areas where floating resources appear. Every box starts
// at the origin with zero size.
struct DovoData {
    engine::Bounds DovoBounds;
    engine::Vector3 CenterDovoFlowSide{0.0f};
    engine::Vector3 CenterDovoAgainstFlow{0.0f};
    engine::Vector3 CenterDovoLeftSide{0.0f};
    engine::Vector3 CenterDovoRightSide{0.0f};
    engine::Bounds flyingBounds;
    engine::Bounds SpawningAreaBounds;
    engine::Bounds SpawningAreaTutorialBounds;

    // Recomputes everything from the live floors of the document (none without one). The flying
    // box keeps growing from its current value.
    void UpdateBounds(const SavingData* world);
    // A point at height 1 where a floating object appears: at the far x edge of the spawning area,
    // or, when starting, in the band between the raft box and the (tutorial) area.
    engine::Vector3 GetRandomPosSpawn(bool isStarting, bool isTutorial, engine::Random& random) const;
};

}  // namespace Torvane::Dovo
