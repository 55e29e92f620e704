/*
 * Checks which sky colours, shader values, rain materials and visible objects the weather gives
 * for a chosen hour, cloudiness and rain level. The first fixture builds one weather object on
 * numbered presets, so that a colour read back names the preset entry it came from. Its tests set
 * fields and call one update method directly, then read the shader globals, the render settings or
 * the materials. The second fixture adds a local player and steps the whole app instead, then
 * looks at which objects are active.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Find.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/RenderSettings.hpp"
#include "engine/render/Shader.hpp"
#include "game/core/GameManager.hpp"
#include "game/player/MainMenuLookAtPoint.hpp"
#include "game/player/Player.hpp"
#include "game/world/WeatherManager.hpp"
#include "game/world/sky/PlayerPrecipitation.hpp"
#include "tests/support/TestApp.hpp"

namespace world_test {
namespace {

using engine::Color;

// A preset whose entry i has the sun colour (i / 10, 0, 0, 1), the high colour (0, i / 10, 0, 1)
// and the water colour (0, 0, i / 10, 1).
std::shared_ptr<WeatherPreset> NumberedPreset(float tint) {
    auto preset = std::make_shared<WeatherPreset>();
    for (size_t i = 0; i < preset->colors.size(); ++i) {
        const float v = static_cast<float>(i) / 10.0f;
        auto& pack = preset->colors[i];
        // The tint moves only the sun's red, so the same entry can be told apart between presets:
        // entry 3 reads 0.3 with tint 0 and 0.8 with tint 0.5.
        pack.sunColor = Color{v + tint, 0.0f, 0.0f, 1.0f};
        pack.highGradientColor = Color{0.0f, v, 0.0f, 1.0f};
        pack.lowGradientColor = Color{0.0f, 0.0f, v, 1.0f};
        pack.waterColor = Color{0.0f, 0.0f, v, 1.0f};
        pack.ambientColor = Color{v, v, v, 1.0f};
    }
    return preset;
}

// Alpha is not compared; `what` labels the failing colour, since one test checks several.
void ExpectColorNear(const Color& actual, const Color& expected, const char* what) {
    EXPECT_NEAR(actual.r, expected.r, 1e-4f) << what;
    EXPECT_NEAR(actual.g, expected.g, 1e-4f) << what;
    EXPECT_NEAR(actual.b, expected.b, 1e-4f) << what;
}

class WeatherSkyTest : public testing_support::AppTest {
protected:
    WeatherSkyTest() {
        log().SetStderr(false);
        weather = &engine::SceneObject::Create("Weather").AddComponent<WeatherManager>();
        weather->dayNightCycle = NumberedPreset(0.0f);
        weather->thunderCycle = NumberedPreset(0.5f);
        weather->randomizeCloudiness = true;
        // With no clouds the preset colours reach the shader ungreyed, which the tests on the hour
        // and the storm count on; the cloud test raises this itself.
        weather->cloudiness = 0.0f;
        weather->waterMaterial = std::make_shared<engine::Material>("Standard");
        weather->sun = &engine::SceneObject::Create("Sun").AddComponent<engine::Light>();
        weather->rainMaterial = std::make_shared<engine::Material>("Standard");
        weather->snowMaterial = std::make_shared<engine::Material>("Standard");
        engine::SceneObject& rig = engine::SceneObject::Create("PauseRig");
        pauseRain = &engine::SceneObject::Create("PauseRain").AddComponent<engine::MeshRenderer>();
        auto& look = rig.AddComponent<MainMenuLookAtPoint>();
        look.rainPauseMeshRenderer = pauseRain;
        look.rainPause = &pauseRain->gameObject();
        look._rainSplashView = &engine::SceneObject::Create("PauseSplash").AddComponent<RainSplashView>();
        weather->_rainSplashView = &engine::SceneObject::Create("Splash").AddComponent<RainSplashView>();
        // The game manager holds the address of the component on the rig, so the rig has to
        // outlive every weather update that reaches the pause rain through it.
        engine::SceneObject::Create("Game").AddComponent<Torvane::GameManager>().MainMenuLookAtPoint = &look;
    }
    Color Global(const char* name) { return engine::Shader::GetGlobalColor(name); }

    WeatherManager* weather = nullptr;
    engine::MeshRenderer* pauseRain = nullptr;
};

// Expected reds are entry numbers divided by ten. Hour 12 lies on entry 3 and gives 0.3, hour 6
// lies halfway between entries 1 and 2 and gives 0.15, and hour 18 lies halfway between 4 and 5
// and gives 0.45.
TEST_F(WeatherSkyTest, TheHourPicksTheBlendAndTheNightKeyword) {
    struct Case {
        float hour;
        float sunRed;  // the blended entry number / 10
        bool night;
        float lerpMorning;
    };
    // The same weather object runs through the rows without a reset, so the order matters: the
    // keyword switched on for hours 6, 5.5 and 18 has to be off again at 16.25.
    for (const Case c :
         {Case{12.0f, 0.3f, false, 1.0f}, Case{6.0f, 0.15f, true, 0.0f}, Case{5.5f, 0.1f, true, 1.0f},
          Case{18.0f, 0.45f, true, 0.0f}, Case{16.25f, 0.35f, false, 1.0f}, Case{1.0f, 0.0f, true, 1.0f}}) {
        weather->cycle = c.hour;
        weather->UpdateSky();
        EXPECT_NEAR(Global("_SunColor").r, c.sunRed, 1e-4f) << c.hour;
        EXPECT_EQ(engine::Shader::IsKeywordEnabled("_NIGHT"), c.night) << c.hour;
        EXPECT_NEAR(engine::Shader::GetGlobalFloat("_LerpMorning"), c.lerpMorning, 1e-4f) << c.hour;
    }
    weather->cycle = 12.0f;
    weather->UpdateSky();
    // Noon falls exactly on an entry, so the index is 3 with nothing blended in from the next one,
    // and water and ambient light show entry 3 unmixed.
    EXPECT_EQ(weather->colorsIndex, 3);
    EXPECT_FLOAT_EQ(weather->lerpValue, 0.0f);
    ExpectColorNear(weather->waterMaterial->GetColor("_TransparentColor"), Color{0.0f, 0.0f, 0.3f, 1.0f},
                    "water");
    ExpectColorNear(engine::RenderSettings::current().ambientLight, Color{0.3f, 0.3f, 0.3f, 1.0f}, "ambient");
}

TEST_F(WeatherSkyTest, AStormShowsTheThunderPresetAndKeepsTheNightKeyword) {
    // A clear night first switches the keyword on. Noon alone would switch it off, as the test of
    // the hours shows, so finding it still on afterwards proves that the storm update leaves it
    // alone.
    weather->cycle = 23.0f;
    weather->UpdateSky();
    ASSERT_TRUE(engine::Shader::IsKeywordEnabled("_NIGHT"));
    weather->thunder = true;
    weather->cycle = 12.0f;
    weather->UpdateSky();
    EXPECT_NEAR(Global("_SunColor").r, 0.8f, 1e-4f) << "the thunder preset's entry 3";
    EXPECT_TRUE(engine::Shader::IsKeywordEnabled("_NIGHT"));
}

TEST_F(WeatherSkyTest, HeavyCloudsTurnTheSkyToTheGreyOfItsBrightness) {
    weather->cycle = 12.0f;
    weather->cloudiness = 0.9f;
    weather->UpdateSky();
    // Entry 3 has the high colour (0, 0.3, 0) and the low colour (0, 0, 0.3); both have 0.3 as
    // their brightest channel, so both end as the same grey.
    const Color grey{0.3f, 0.3f, 0.3f, 1.0f};  // the brightest channel of entry 3's high colour
    ExpectColorNear(Global("_HighGradientColor"), grey, "high");
    ExpectColorNear(Global("_LowGradientColor"), grey, "low");
    // The sun goes only nine tenths of the way to the grey: red is 0.3 * 0.1 + 0.3 * 0.9 = 0.3,
    // while green and blue start at 0 and reach 0.3 * 0.9 = 0.27.
    ExpectColorNear(weather->sun->color(), Color{0.3f * 0.1f + 0.3f * 0.9f, 0.27f, 0.27f, 1.0f}, "sun");
    EXPECT_FLOAT_EQ(weather->sun->intensity(), 1.0f);
}

TEST_F(WeatherSkyTest, TheRainLevelSizesAndSpeedsTheDropsAndSnowKeepsItsSpeed) {
    struct Case {
        float rainess;
        float size;
        engine::Vector4 speed;
    };
    // The heavier rain comes first, so the second row also shows that size and speed go back down
    // on the same material, and that the sideways speed returns to 0.
    for (const Case c :
         {Case{0.9f, 0.2f, {-1.5f, -3.0f, 0.0f, 0.0f}}, Case{0.7f, 0.05f, {0.0f, -1.0f, 0.0f, 0.0f}}}) {
        weather->rainess = c.rainess;
        weather->UpdateRainEffect();
        EXPECT_EQ(pauseRain->sharedMaterial(), weather->rainMaterial);
        EXPECT_NEAR(weather->rainMaterial->GetFloat("_Size"), c.size, 1e-5f) << c.rainess;
        const engine::Vector4 speed = weather->rainMaterial->GetVector("_Speed");
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(speed[i], c.speed[i], 1e-5f) << c.rainess << " " << i;
    }
    weather->snow = true;
    // A marker speed that no rain row produces: if the snow branch wrote a speed, the comparison
    // at the end would fail.
    weather->snowMaterial->SetVector("_Speed", engine::Vector4{9.0f});
    weather->rainess = 0.8f;
    weather->UpdateRainEffect();
    EXPECT_EQ(pauseRain->sharedMaterial(), weather->snowMaterial);
    EXPECT_NEAR(weather->snowMaterial->GetFloat("_Size"), 0.15f, 1e-5f);
    EXPECT_EQ(weather->snowMaterial->GetVector("_Speed"), engine::Vector4{9.0f});
}

// The local player carries the precipitation mesh; what shows of the rain around him and the
// pause camera after one weather step.
class PrecipitationAroundThePlayerTest : public WeatherSkyTest {
protected:
    // The base constructor has already run, so the weather object, the pause rig and both splash
    // views exist before the player is added.
    PrecipitationAroundThePlayerTest() {
        engine::SceneObject& root = engine::SceneObject::Create("Player");
        precipitation = &root.AddComponent<PlayerPrecipitation>();
        precipitation->rainChar_1 = &engine::SceneObject::Create("RainChar", &root.transform());
        Player::SetInstance(&root.AddComponent<Player>());
        // Has to come last, because Shown() dereferences the player's precipitation and its mesh.
        Show(false);
    }
    void Show(bool shown) {
        for (engine::SceneObject* object : Shown()) object->SetActive(shown);
    }
    // The order is the contract with Case::shown, which is compared index by index: player's mesh,
    // pause mesh, splash, pause splash. It needs a pause rig in the scene, as the search result is
    // used without a check.
    std::vector<engine::SceneObject*> Shown() const {
        auto* rig = engine::FindObjectOfType<MainMenuLookAtPoint>();
        return {&*precipitation->rainChar_1, &*rig->rainPause, &weather->_rainSplashView->gameObject(),
                &rig->_rainSplashView->gameObject()};
    }

    PlayerPrecipitation* precipitation = nullptr;
};

// The rows bracket the level: 0.7 still hides everything, while 0.75 shows it even though `rainy`
// is already off. So the rain level decides what shows, not the flag.
TEST_F(PrecipitationAroundThePlayerTest, RainShowsAboveItsLevelSnowWithoutSplashesAndBothHideBelow) {
    struct Case {
        const char* name;
        bool shownBefore, rainy, snow;
        float rainess;
        std::array<bool, 4> shown;  // player's mesh, pause mesh, splash, pause splash
    };
    for (const Case& c : {
             Case{"rain starts", false, true, false, 0.8f, {true, true, true, true}},
             Case{"snow starts", false, true, true, 0.8f, {true, true, false, false}},
             Case{"not yet above the level", false, true, false, 0.7f, {false, false, false, false}},
             Case{"rain ends", true, false, false, 0.6f, {false, false, false, false}},
             Case{"ramping down above the level", true, false, false, 0.75f, {true, true, true, true}},
         }) {
        SCOPED_TRACE(c.name);
        // Rows that start or end the weather begin from the opposite state, so a step that does
        // nothing fails them; the other two rows check that the step leaves the state as it was.
        Show(c.shownBefore);
        weather->rainy = c.rainy;
        weather->snow = c.snow;
        weather->rainess = c.rainess;
        // The hour and the end are the same in every row and are set again each time, since the
        // app is stepped between rows.
        weather->rainEnd = 24;
        weather->cycle = 12.0f;
        app().Step(1);
        const std::vector<engine::SceneObject*> objects = Shown();
        for (size_t i = 0; i < objects.size(); ++i) EXPECT_EQ(objects[i]->activeSelf(), c.shown[i]) << i;
    }
}

}  // namespace
}  // namespace world_test
