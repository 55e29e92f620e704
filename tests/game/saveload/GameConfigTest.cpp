/*
 * Compares whole JSON and text outputs of GameConfig with literal strings, so a renamed, reordered
 * or added member fails a test even when its value is right. The two presets are made by the
 * factory, written, and read back from the expected text, which ties writing, reading and equality
 * together. The text form and copying are checked on presets built directly.
 */
#include <gtest/gtest.h>

#include "engine/serial/Record.hpp"
#include "game/saveload/GameConfig.hpp"

namespace saveload_test {
namespace {

TEST(GameConfigTest, APlainConfigIsAllNoneAndFalse) {
    EXPECT_EQ(
        engine::WriteJson(engine::ToJson(GameConfig{})),
        R"({"WeatherCloudness":0,"WeatherRain":0,"WeatherThunder":0,"WeatherSnow":0,"DayCycle":0,)"
        R"("StartingResources":0,"SharkBehavior":0,"FloatingResources":0,"SpeedGrowing":0,"HungryThirst":false,)"
        R"("UnlockAllLevels":false,"DamageItemType":0,"FriendlyFire":false,"IsCreativeMode":false})");
}

TEST(GameConfigTest, ThePresetsAreWrittenAsPlainConfigs) {
    // The expected text serves twice: it is what the preset must be written as, and the input it
    // is read back from.
    struct Case {
        GameConfigFactory::GameType type;
        const char* json;
    };
    const Case cases[] = {
        {GameConfigFactory::GameType::Survival,
         R"({"WeatherCloudness":3,"WeatherRain":3,"WeatherThunder":2,"WeatherSnow":3,"DayCycle":1,)"
         R"("StartingResources":1,"SharkBehavior":2,"FloatingResources":2,"SpeedGrowing":3,"HungryThirst":true,)"
         R"("UnlockAllLevels":false,"DamageItemType":2,"FriendlyFire":false,"IsCreativeMode":false})"},
        {GameConfigFactory::GameType::Creative,
         R"({"WeatherCloudness":3,"WeatherRain":3,"WeatherThunder":2,"WeatherSnow":3,"DayCycle":1,)"
         R"("StartingResources":3,"SharkBehavior":4,"FloatingResources":0,"SpeedGrowing":1,"HungryThirst":false,)"
         R"("UnlockAllLevels":true,"DamageItemType":0,"FriendlyFire":false,"IsCreativeMode":true})"},
    };
    for (const Case& c : cases) {
        const GameConfig preset = GameConfigFactory::CreateDefaultConfig(c.type);
        EXPECT_EQ(engine::WriteJson(engine::ToJson(preset)), c.json);
        // A fresh config starts with zeros and false, so a member the reader passed over would
        // stay that way and differ from the preset, for example WeatherRain 0 against 3.
        GameConfig read;
        ASSERT_TRUE(engine::DeserializeRecord(c.json, read));
        EXPECT_EQ(read, preset);
    }
}

// Survival is the one tested type with a preset of its own; None and the cast value 7 end up at
// the creative one, with no error.
TEST(GameConfigTest, AnyTypeButSurvivalGivesTheCreativePreset) {
    for (const auto type : {GameConfigFactory::GameType::None, GameConfigFactory::GameType::Creative,
                            static_cast<GameConfigFactory::GameType>(7)})
        EXPECT_EQ(GameConfigFactory::CreateDefaultConfig(type), GameConfig(CreativeGameConfig()));
    EXPECT_EQ(GameConfigFactory::CreateDefaultConfig(GameConfigFactory::GameType::Survival),
              GameConfig(SurvivalGameConfig()));
}

// Names do not map to one number across fields: the survival preset writes cloudness 3 and snow 3,
// yet the text says Normal for the first and Off for the second. The last line has no line break
// after it.
TEST(GameConfigTest, TheSurvivalTextHasOneLinePerFieldJoinedByCrLf) {
    EXPECT_EQ(
        SurvivalGameConfig().ToString(),
        "WeatherCloudness : Normal\r\nWeatherRain : Normal\r\nWeatherThunder : Normal\r\n"
        "WeatherSnow : Off\r\nDayCycle : All\r\nStartingResources : Normal\r\nSharkBehavior : Normal\r\n"
        "FloatingResources : Normal\r\nSpeedGrowing : Normal\r\nHungryThirst : True\r\n"
        "UnlockAllLevels : False\r\nDamageItemType : Normal\r\nFriendlyFire : False\r\nIsCreativeMode : "
        "False");
}

TEST(GameConfigTest, ACopyIsMemberWise) {
    GameConfig edited = CreativeGameConfig();
    edited.FriendlyFire = true;
    // Taken between the two edits, so the copy must carry the changed FriendlyFire but not the
    // later DayCycle.
    const GameConfig copy = edited.ShallowCopy();
    EXPECT_EQ(copy, edited);
    edited.DayCycle = DayCycle::OnlyNight;
    EXPECT_EQ(copy.DayCycle, DayCycle::All);
}

}  // namespace
}  // namespace saveload_test
