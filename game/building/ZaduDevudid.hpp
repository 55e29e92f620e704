#pragma once

#include "engine/math/Vector.hpp"
#include "engine/physics/Bounds.hpp"
#include "game/building/DovoData.hpp"
#include "game/utils/singletons/SimpleSingleton.hpp"

namespace Torvane::Dovo {

// Answers where the raft is; a scene singleton whose initial data comes with the scene. The data
// is recomputed when a floor is built and after a world load, never when pieces go or move.
class ZaduDevudid : public Kestrix::Utils::SimpleSingleton<ZaduDevudid> {
public:
    DovoData dovoData;

    // Recomputes the data from the save manager's world document.
    void UpdateBounds();

    engine::Bounds GetBoundsDovo() const { return dovoData.DovoBounds; }
    engine::Vector3 GetCenterDovoFlowSide() const { return dovoData.CenterDovoFlowSide; }
    engine::Vector3 GetCenterDovoAgainstFlow() const { return dovoData.CenterDovoAgainstFlow; }
    engine::Vector3 GetCenterDovoLeftSide() const { return dovoData.CenterDovoLeftSide; }
    engine::Vector3 GetCenterDovoRightSide() const { return dovoData.CenterDovoRightSide; }
    engine::Bounds GetBoundForFlying() const { return dovoData.flyingBounds; }
    // A spawn point for a floating object, from the shared random generator.
    engine::Vector3 GetRandomPosSpawn(bool isStarting, bool isTutorial) const;
};

}  // namespace Torvane::Dovo
