#pragma once

#include "game/utils/legacy/z_Id.hpp"
#include "game/world/IslandRouteListData.hpp"

// One island of the catalogue: the only place that says which size an island type has.
struct z_IslandInfo {
    z_Id id;
    IslandRouteListData::IslandType type = IslandRouteListData::IslandType::Island1;
    IslandRouteListData::IslandSize size = IslandRouteListData::IslandSize::Small;
};
