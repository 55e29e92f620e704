#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/net/NetValue.hpp"
#include "game/items/ItemType.hpp"
#include "game/world/IslandRouteListData.hpp"

// What a route gives besides its fields: its page item, its size text and its two-byte network
// form. Kept beside the record, whose header the inventory includes, so that header stays small.
namespace island_route {

// The code of the route's value among the room's custom value types.
inline constexpr uint8_t kNetworkTypeCode = 'R';

// The route page of the route's size: Medium 109, Large 110, else 83.
Torvane::ItemType GetItemTypeFromSize(const IslandRouteListData& route);
// The page's size text: the Christmas island's whatever its size, else by size.
std::string GetLocalizedKeySize(const IslandRouteListData& route);

// The network form: byte 0 the size, byte 1 the type.
engine::Bytes Serialize(const IslandRouteListData& route);
// Nothing, with a warning, for fewer than two bytes or values outside the enumerations.
std::optional<IslandRouteListData> Deserialize(std::span<const uint8_t> bytes);

}  // namespace island_route
