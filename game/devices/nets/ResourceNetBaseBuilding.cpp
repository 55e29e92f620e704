/*
 * Empties the net after a cancelled or finished move, a deactivation and island travel, each time
 * once the base step has run; a repeated reset does no harm, since ResourceNet::Reset returns
 * early when nothing is held.
 */
#include "game/devices/nets/ResourceNetBaseBuilding.hpp"

namespace Torvane::Building {

void ResourceNetBaseBuilding::Fill() {
    PoolingPiece::Fill();
    resourceNet = GetComponentInChildren<ResourceNet>(true);
}

void ResourceNetBaseBuilding::OnCancelMove() {
    PoolingPiece::OnCancelMove();
    ResetNet();
}

void ResourceNetBaseBuilding::OnSuccessMove() {
    PoolingPiece::OnSuccessMove();
    ResetNet();
}

void ResourceNetBaseBuilding::OnDeactivated() {
    PoolingPiece::OnDeactivated();
    ResetNet();
}

void ResourceNetBaseBuilding::OnTravelIsland() {
    PoolingPiece::OnTravelIsland();
    ResetNet();
}

}  // namespace Torvane::Building
