#pragma once

#include "game/world/IslandRouteListData.hpp"

// Makes random routes with made-up coordinates; sizes come from the island manager's catalogue.
class IslandRouteListFactory {
public:
    // Random coordinates only: a Small Island1.
    static IslandRouteListData GenerateIslandData();
    // A random island type, the Christmas island only when included.
    static IslandRouteListData GetRandomIslandRouteList(bool includeChristmasIsland);
    static IslandRouteListData GetRandomIslandRouteList(IslandRouteListData::IslandType type);
    // A random catalogue island of the size; a size without one gives, with an error, coordinates only.
    static IslandRouteListData GetRandomIslandRouteList(IslandRouteListData::IslandSize size);

    // A hemisphere letter and the number with at most six decimals, "." as the separator.
    static std::string FormatCoordinate(char letter, float value);
};
