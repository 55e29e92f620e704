/*
 * Defines a route as a plain record of size, type and two coordinate texts, with macros that
 * declare its enumerations and its field list.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Enum.hpp"
#include "engine/serial/RecordFields.hpp"

// One island route, as a route page carries it.
struct IslandRouteListData {
// These numbers travel as single bytes in the network form, so they must mean the same on every
// peer and stay within 0 to 255.
#define ISLAND_SIZES(X) X(Small, 0) X(Medium, 1) X(Large, 2)
    DRIFTWOOD_NESTED_ENUM(IslandSize, int32_t, ISLAND_SIZES)
#undef ISLAND_SIZES
#define ISLAND_TYPES(X)                                                                                \
    X(Island1, 0)                                                                                      \
    X(Island2, 1)                                                                                      \
    X(Island3, 2)                                                                                      \
    X(Island4, 3) X(Island5, 4) X(Island6, 5) X(Island7, 6) X(Island8, 7) X(Island9, 8) X(Island10, 9) \
        X(ChristmasIsland1, 10)
    DRIFTWOOD_NESTED_ENUM(IslandType, int32_t, ISLAND_TYPES)
#undef ISLAND_TYPES

    IslandSize islandSize = IslandSize::Small;
    IslandType islandType = IslandType::Island1;
    std::string latitude;
    std::string longitude;

    // Coordinates take part in the comparison, so two routes to the same island can be unequal.
    bool operator==(const IslandRouteListData&) const = default;
};
DRIFTWOOD_FIELDS(IslandRouteListData, islandSize, islandType, latitude, longitude)
