/*
 * Makes random routes by joining made-up coordinates with an island type and its size. The
 * overloads that settle the type first look its size up in the island manager's catalogue, while
 * the one that starts from a size picks a matching catalogue entry and takes both values from it.
 * Draws come from the engine's shared random generator, so each call also moves on the sequence
 * for its other users.
 */
#include "game/world/IslandRouteListFactory.hpp"

#include <array>
#include <charconv>
#include <vector>

#include "engine/core/App.hpp"
#include "engine/core/Enum.hpp"
#include "engine/core/Log.hpp"
#include "engine/math/Random.hpp"
#include "game/world/IslandManager.hpp"

namespace {

constexpr float kMaxLatitude = 90.0f;
constexpr float kMaxLongitude = 180.0f;
constexpr int kDecimals = 6;

using IslandType = IslandRouteListData::IslandType;
using IslandSize = IslandRouteListData::IslandSize;

// The catalogue's size of the type; Small, with an error, when the catalogue has no such island.
IslandSize SizeOf(IslandType type) {
    const IslandManager* islands = IslandManager::Instance();
    // A missing manager is treated like a missing catalogue entry.
    const z_IslandInfo* info = islands ? islands->GetIslandInfo(type) : nullptr;
    if (info) return info->size;
    engine::LogError("The island catalogue has no island of type " + std::string(engine::EnumName(type)));
    return IslandSize::Small;
}

}  // namespace

std::string IslandRouteListFactory::FormatCoordinate(char letter, float value) {
    std::array<char, 32> digits{};
    // std::to_chars ignores the locale, which keeps the separator a point on every machine. The
    // longest coordinate, 180.000000, takes 10 characters and fits the buffer.
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(),
                                       static_cast<double>(value), std::chars_format::fixed, kDecimals);
    std::string number(digits.data(), written.ptr);
    // 12.500000 is cut to 12.5, and 7.000000 first to "7." and then to 7. Zeros are cut only after
    // a point has been found, since a bare 90 would otherwise become 9.
    if (number.find('.') != std::string::npos) {
        number.erase(number.find_last_not_of('0') + 1);
        if (number.back() == '.') number.pop_back();
    }
    return std::string(1, letter) + number;
}

IslandRouteListData IslandRouteListFactory::GenerateIslandData() {
    engine::Random& random = engine::SharedRandom();
    // The letter takes the place of a sign, which is why both ranges start at 0.
    const char latitudeLetter = random.Value() > 0.5f ? 'N' : 'S';
    const char longitudeLetter = random.Value() > 0.5f ? 'E' : 'W';
    IslandRouteListData route;
    route.latitude = FormatCoordinate(latitudeLetter, random.Range(0.0f, kMaxLatitude));
    route.longitude = FormatCoordinate(longitudeLetter, random.Range(0.0f, kMaxLongitude));
    return route;
}

IslandRouteListData IslandRouteListFactory::GetRandomIslandRouteList(bool includeChristmasIsland) {
    IslandRouteListData route = GenerateIslandData();
    std::vector<IslandType> types;
    for (const auto& entry : engine::EnumEntries<IslandType>())
        if (includeChristmasIsland || entry.value != IslandType::ChristmasIsland1)
            types.push_back(entry.value);
    // The upper bound is exclusive, so the list's size reaches its last entry without passing it.
    // The list cannot be empty, because only the Christmas island is ever left out.
    route.islandType = types[engine::SharedRandom().Range(0, static_cast<int>(types.size()))];
    route.islandSize = SizeOf(route.islandType);
    return route;
}

IslandRouteListData IslandRouteListFactory::GetRandomIslandRouteList(IslandType type) {
    IslandRouteListData route = GenerateIslandData();
    route.islandType = type;
    route.islandSize = SizeOf(type);
    return route;
}

IslandRouteListData IslandRouteListFactory::GetRandomIslandRouteList(IslandSize size) {
    std::vector<const z_IslandInfo*> candidates;
    if (const IslandManager* islands = IslandManager::Instance())
        for (const z_IslandInfo& info : islands->islandInfos)
            if (info.size == size) candidates.push_back(&info);
    // This must come before the draw, as an empty list has no entry to index.
    if (candidates.empty()) {
        engine::LogError("The island catalogue has no island of size " + std::string(engine::EnumName(size)));
        return GenerateIslandData();
    }
    const z_IslandInfo& chosen =
        *candidates[engine::SharedRandom().Range(0, static_cast<int>(candidates.size()))];
    IslandRouteListData route = GenerateIslandData();
    route.islandType = chosen.type;
    route.islandSize = chosen.size;
    return route;
}
