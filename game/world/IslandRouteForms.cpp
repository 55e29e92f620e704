/*
 * Derives a route's page item, size text key and network bytes from its size and type. The two
 * switches fall back to the small form, whereas Deserialize refuses what it cannot match and
 * returns nothing.
 */
#include "game/world/IslandRouteForms.hpp"

#include "engine/core/Log.hpp"

namespace island_route {

using IslandSize = IslandRouteListData::IslandSize;
using IslandType = IslandRouteListData::IslandType;

Torvane::ItemType GetItemTypeFromSize(const IslandRouteListData& route) {
    switch (route.islandSize) {
        case IslandSize::Medium:
            return Torvane::ItemType::IslandScannerRoutePageMedium;
        case IslandSize::Large:
            return Torvane::ItemType::IslandScannerRoutePageBig;
        default:
            return Torvane::ItemType::IslandScannerRoutePageSmall;
    }
}

std::string GetLocalizedKeySize(const IslandRouteListData& route) {
    // The type is tested before the size, because a Christmas island has a size too and would
    // otherwise get that size's text.
    if (route.islandType == IslandType::ChristmasIsland1) return "IslandRouteListData/ChristmasIsland";
    switch (route.islandSize) {
        case IslandSize::Medium:
            return "IslandRouteListData/MediumIsland";
        case IslandSize::Large:
            return "IslandRouteListData/BigIsland";
        default:
            return "IslandRouteListData/SmallIsland";
    }
}

engine::Bytes Serialize(const IslandRouteListData& route) {
    // Only size and type travel, so a route read back has empty coordinates. A Medium Island5
    // becomes the bytes 1 and 4.
    return {static_cast<uint8_t>(route.islandSize), static_cast<uint8_t>(route.islandType)};
}

std::optional<IslandRouteListData> Deserialize(std::span<const uint8_t> bytes) {
    if (bytes.size() < 2) {
        engine::LogWarning("An island route value of fewer than two bytes; refused");
        return std::nullopt;
    }
    IslandRouteListData route;
    route.islandSize = static_cast<IslandSize>(bytes[0]);
    route.islandType = static_cast<IslandType>(bytes[1]);
    // The casts accept any byte, so the values are tested afterwards: a size byte of 3 is refused,
    // as sizes run from 0 to 2.
    if (!engine::IsDefined(route.islandSize) || !engine::IsDefined(route.islandType)) {
        engine::LogWarning("An island route value outside the island sizes or types; refused");
        return std::nullopt;
    }
    return route;
}

}  // namespace island_route
