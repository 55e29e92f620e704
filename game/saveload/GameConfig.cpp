/*
 * Supplies the survival and creative presets and the text form of a world's options. Each preset
 * constructor replaces the base's None and false values, and the factory picks a preset by game
 * type. ToString walks the header's field list, so it needs no list of its own.
 */
#include "game/saveload/GameConfig.hpp"

#include <tuple>

namespace {

template <typename T>
std::string ValueText(const T& value) {
    // Chosen at compile time, so EnumName is not instantiated for bool; a field of any other type
    // has to be an enum.
    if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else {
        return std::string(engine::EnumName(value));
    }
}

}  // namespace

std::string GameConfig::ToString() const {
    std::string text;
    // Fields are appended in list order. The break goes before a line only when text already
    // exists, so there is none at the start or the end: "WeatherCloudness : None", CR LF,
    // "WeatherRain : None" and so on.
    std::apply(
        [&](const auto&... field) {
            ((text += (text.empty() ? "" : "\r\n") + std::string(field.name) + " : " +
                      ValueText(this->*field.member)),
             ...);
        },
        engine::FieldsOf<GameConfig>());
    return text;
}

SurvivalGameConfig::SurvivalGameConfig() {
    // The leading :: reaches the enum, since inside the class the bare name means the field.
    WeatherCloudness = ::WeatherCloudness::Normal;
    WeatherRain = ::WeatherRain::Normal;
    WeatherThunder = ::WeatherThunder::Normal;
    WeatherSnow = ::WeatherSnow::Off;
    DayCycle = ::DayCycle::All;
    StartingResources = ::StartingResources::Normal;
    SharkBehavior = ::SharkBehavior::Normal;
    FloatingResources = ::FloatingResources::Normal;
    SpeedGrowing = ::SpeedGrowing::Normal;
    HungryThirst = true;
    UnlockAllLevels = false;
    DamageItemType = ::DamageItemType::Normal;
    FriendlyFire = false;
    IsCreativeMode = false;
}

CreativeGameConfig::CreativeGameConfig() {
    WeatherCloudness = ::WeatherCloudness::Normal;
    WeatherRain = ::WeatherRain::Normal;
    WeatherThunder = ::WeatherThunder::Normal;
    WeatherSnow = ::WeatherSnow::Off;
    DayCycle = ::DayCycle::All;
    StartingResources = ::StartingResources::Infinity;
    SharkBehavior = ::SharkBehavior::Harmless;
    FloatingResources = ::FloatingResources::None;
    SpeedGrowing = ::SpeedGrowing::Instantly;
    HungryThirst = false;
    UnlockAllLevels = true;
    DamageItemType = ::DamageItemType::None;
    FriendlyFire = false;
    IsCreativeMode = true;
}

GameConfig GameConfigFactory::CreateDefaultConfig(GameType gameType) {
    // The return cuts the preset down to its base, which loses nothing because the presets add no
    // fields.
    if (gameType == GameType::Survival) return SurvivalGameConfig();
    return CreativeGameConfig();
}
