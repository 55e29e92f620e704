#include "game/utils/events/z_EnumCollection.hpp"

#include <chrono>
#include <limits>

#include "engine/math/Random.hpp"

z_EnumCollection::Item::Item() {
    const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
    engine::Random random(static_cast<uint32_t>(ticks));
    // 2^32 - 1 values, from the lowest up to one below the highest.
    const uint32_t offset = random.NextUInt() % std::numeric_limits<uint32_t>::max();
    value = static_cast<int32_t>(static_cast<int64_t>(std::numeric_limits<int32_t>::min()) + offset);
}
