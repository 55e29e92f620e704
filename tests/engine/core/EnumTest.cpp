/*
 * Checks the names, parsing and entry lists that the enum macros generate.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/core/Enum.hpp"

namespace {

// Storm and Thunder share 7, so the value alone cannot tell them apart.
#define WEATHER_KINDS(X) X(Clear, 0) X(Rain, 2) X(Storm, 7) X(Thunder, 7)
DRIFTWOOD_ENUM(WeatherKind, int32_t, WEATHER_KINDS)

struct Holder {
#define HOLDER_MODES(X) X(Idle, 0) X(Busy, 1)
    DRIFTWOOD_NESTED_ENUM(Mode, uint8_t, HOLDER_MODES)
};

TEST(EnumTest, NamesValuesAndParsing) {
    EXPECT_EQ(engine::EnumName(WeatherKind::Rain), "Rain");
    EXPECT_EQ(engine::EnumName(WeatherKind::Thunder), "Storm") << "the first name of a shared value";
    // A value without a name is written as its number.
    EXPECT_EQ(engine::EnumName(static_cast<WeatherKind>(5)), "5");
    EXPECT_EQ(engine::ParseEnum<WeatherKind>("Storm"), WeatherKind::Storm);
    EXPECT_EQ(engine::ParseEnum<WeatherKind>("2"), WeatherKind::Rain);
    EXPECT_EQ(engine::ParseEnum<WeatherKind>("storm"), std::nullopt) << "names are case-sensitive";
    // The whole text must be a number; a leading one is not enough.
    EXPECT_EQ(engine::ParseEnum<WeatherKind>("2x"), std::nullopt);
    EXPECT_FALSE(engine::IsDefined(static_cast<WeatherKind>(3)));
    // Counts names, not distinct values.
    EXPECT_EQ(engine::EnumEntries<WeatherKind>().size(), 4u);
    EXPECT_EQ(engine::EnumName(Holder::Mode::Busy), "Busy");
}

}  // namespace
