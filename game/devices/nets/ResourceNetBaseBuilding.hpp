#pragma once

#include "engine/core/Object.hpp"
#include "game/building/PoolingPiece.hpp"
#include "game/devices/nets/ResourceNet.hpp"

namespace Torvane::Building {

// The resource net piece: a moved, removed or pooled net and one left behind for an island trip
// let go of what they hold, emptied.
class ResourceNetBaseBuilding
    : public PoolingPiece<Enums::BuildItemId::ResourceNet, SBINet, &SavingDataLists::nets> {
public:
    engine::Ref<ResourceNet> resourceNet;

    void Fill() override;
    void OnCancelMove() override;
    void OnSuccessMove() override;
    void OnDeactivated() override;
    void OnTravelIsland() override;

private:
    void ResetNet() {
        if (resourceNet) resourceNet->Reset();
    }
};

}  // namespace Torvane::Building
