/*
 * Keeps the island type picked in the dropdown and travels there on request.
 */
#include "game/guided/cheats/CheatTravelIsland.hpp"

#include "game/world/IslandManager.hpp"
#include "game/world/IslandRouteListFactory.hpp"

namespace Scripts::Cheats {

void CheatTravelIsland::OnChangeTravelIslandType(int value) {
    // The value is cast as it comes, so the dropdown's options must follow the enum's numeric
    // values.
    travelIslandType = static_cast<IslandRouteListData::IslandType>(value);
}

void CheatTravelIsland::Button_Travel() {
    IslandRouteListData route = IslandRouteListFactory::GetRandomIslandRouteList(false);
    // Only the type is replaced; the rest stays random.
    route.islandType = travelIslandType;
    if (IslandManager* islands = IslandManager::Instance()) islands->TryTravelIsland(route, true, -1);
}

}  // namespace Scripts::Cheats
