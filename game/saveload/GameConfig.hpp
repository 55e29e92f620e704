/*
 * Defines the options of a world as enums, the record that holds one value of each along with a
 * few switches, and the presets that fill it. Each enum keeps 0 for None, the value a plain record
 * starts with. The lists are macros that are expanded once and then undefined, so their names do
 * not leak to includers. A preset differs from the base only in the values its constructor sets,
 * so it can be passed and compared as a plain GameConfig.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Enum.hpp"
#include "engine/serial/RecordFields.hpp"

// Numbers have no common scale across these enums: Normal is 3 here but 2 for thunder, and rain
// counts from Always down to Off. None is not merely unset either, as the creative preset picks it
// for floating resources and tool wear.
#define WEATHER_CLOUDNESSES(X) \
    X(None, 0)                 \
    X(OnlySunny, 1)            \
    X(MoreSunny, 2)            \
    X(Normal, 3)               \
    X(MoreRainy, 4)            \
    X(OnlyRainy, 5)
// The entry names matter at run time as well: GameConfig::ToString prints them, so renaming an
// entry changes that text.
DRIFTWOOD_ENUM(WeatherCloudness, int32_t, WEATHER_CLOUDNESSES)
#undef WEATHER_CLOUDNESSES

#define WEATHER_RAINS(X) \
    X(None, 0)           \
    X(Always, 1)         \
    X(Often, 2)          \
    X(Normal, 3)         \
    X(Rare, 4)           \
    X(Off, 5)
DRIFTWOOD_ENUM(WeatherRain, int32_t, WEATHER_RAINS)
#undef WEATHER_RAINS

#define WEATHER_THUNDERS(X) \
    X(None, 0)              \
    X(Always, 1)            \
    X(Normal, 2)            \
    X(Off, 3)
DRIFTWOOD_ENUM(WeatherThunder, int32_t, WEATHER_THUNDERS)
#undef WEATHER_THUNDERS

#define WEATHER_SNOWS(X) \
    X(None, 0)           \
    X(Always, 1)         \
    X(Normal, 2)         \
    X(Off, 3)
DRIFTWOOD_ENUM(WeatherSnow, int32_t, WEATHER_SNOWS)
#undef WEATHER_SNOWS

#define DAY_CYCLES(X) \
    X(None, 0)        \
    X(All, 1)         \
    X(OnlyDay, 2)     \
    X(OnlyNight, 3)
DRIFTWOOD_ENUM(DayCycle, int32_t, DAY_CYCLES)
#undef DAY_CYCLES

#define STARTING_RESOURCES(X) \
    X(None, 0)                \
    X(Normal, 1)              \
    X(FastStart, 2)           \
    X(Infinity, 3)
DRIFTWOOD_ENUM(StartingResources, int32_t, STARTING_RESOURCES)
#undef STARTING_RESOURCES

#define SHARK_BEHAVIORS(X) \
    X(None, 0)             \
    X(Aggressive, 1)       \
    X(Normal, 2)           \
    X(RarelyAttacks, 3)    \
    X(Harmless, 4)
DRIFTWOOD_ENUM(SharkBehavior, int32_t, SHARK_BEHAVIORS)
#undef SHARK_BEHAVIORS

#define DAMAGE_ITEM_TYPES(X) \
    X(None, 0)               \
    X(Weak, 1)               \
    X(Normal, 2)             \
    X(Strong, 3)
DRIFTWOOD_ENUM(DamageItemType, int32_t, DAMAGE_ITEM_TYPES)
#undef DAMAGE_ITEM_TYPES

#define FLOATING_RESOURCES(X) \
    X(None, 0)                \
    X(Much, 1)                \
    X(Normal, 2)              \
    X(Rare, 3)
DRIFTWOOD_ENUM(FloatingResources, int32_t, FLOATING_RESOURCES)
#undef FLOATING_RESOURCES

#define SPEED_GROWINGS(X) \
    X(None, 0)            \
    X(Instantly, 1)       \
    X(Fast, 2)            \
    X(Normal, 3)          \
    X(Slow, 4)
DRIFTWOOD_ENUM(SpeedGrowing, int32_t, SPEED_GROWINGS)
#undef SPEED_GROWINGS

// The options a world is created with; a plain one is all None and false.
struct GameConfig {
    ::WeatherCloudness WeatherCloudness = ::WeatherCloudness::None;
    ::WeatherRain WeatherRain = ::WeatherRain::None;
    ::WeatherThunder WeatherThunder = ::WeatherThunder::None;
    ::WeatherSnow WeatherSnow = ::WeatherSnow::None;
    ::DayCycle DayCycle = ::DayCycle::None;
    ::StartingResources StartingResources = ::StartingResources::None;
    ::SharkBehavior SharkBehavior = ::SharkBehavior::None;
    ::FloatingResources FloatingResources = ::FloatingResources::None;
    ::SpeedGrowing SpeedGrowing = ::SpeedGrowing::None;
    // On in the survival preset and off in the creative one; UnlockAllLevels and IsCreativeMode
    // are the other way round.
    bool HungryThirst = false;
    bool UnlockAllLevels = false;
    ::DamageItemType DamageItemType = ::DamageItemType::None;  // tool wear
    // Off in both presets, so it is on only where something sets it after creation.
    bool FriendlyFire = false;
    bool IsCreativeMode = false;

    // Compares every member, so a preset with a single option changed no longer equals a fresh
    // one. A member added later is included without further work.
    bool operator==(const GameConfig&) const = default;

    // All members are plain values, so the copy is independent of its source; a pointer or shared
    // member would end that. Called on a preset, it gives a plain GameConfig with the preset's
    // values.
    GameConfig ShallowCopy() const { return *this; }
    // One "Field : value" line per field, joined by CR LF.
    std::string ToString() const;
};
// The order here is the order of ToString's lines. A member left out of this list would still
// count in the comparison but would not be printed.
DRIFTWOOD_FIELDS(GameConfig, WeatherCloudness, WeatherRain, WeatherThunder, WeatherSnow, DayCycle,
                 StartingResources, SharkBehavior, FloatingResources, SpeedGrowing, HungryThirst,
                 UnlockAllLevels, DamageItemType, FriendlyFire, IsCreativeMode)

// The options of a new survival world.
struct SurvivalGameConfig : GameConfig {
    // Keep presets free of members of their own: the factory returns them by value as GameConfig,
    // which would cut such members off.
    SurvivalGameConfig();
};

// The options of a new creative world.
struct CreativeGameConfig : GameConfig {
    CreativeGameConfig();
};

struct GameConfigFactory {
#define GAME_TYPES(X) \
    X(None, 0)        \
    X(Survival, 1)    \
    X(Creative, 2)
    DRIFTWOOD_NESTED_ENUM(GameType, int32_t, GAME_TYPES)
#undef GAME_TYPES

    // The survival preset for Survival, the creative one for anything else.
    static GameConfig CreateDefaultConfig(GameType gameType);
};
