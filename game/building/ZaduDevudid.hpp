#pragma once

#include "engine/physics/Bounds.hpp"
#include "game/utils/singletons/SimpleSingleton.hpp"

namespace Torvane::Dovo {

// The raft's geometry as far as play around it reads it so far.
struct DovoData {
    engine::Bounds flyingBounds;  // where a flying player is held
};

// Answers where the raft is; a scene singleton whose data comes with the scene.
class ZaduDevudid : public Kestrix::Utils::SimpleSingleton<ZaduDevudid> {
public:
    DovoData dovoData;

    engine::Bounds GetBoundForFlying() const { return dovoData.flyingBounds; }
    void UpdateBounds() {}
};

}  // namespace Torvane::Dovo
