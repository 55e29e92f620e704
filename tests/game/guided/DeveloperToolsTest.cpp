#include <gtest/gtest.h>

#include "engine/input/ScriptedInput.hpp"
#include "engine/render/QualitySettings.hpp"
#include "game/guided/devtools/settingsTestExmaple.hpp"
#include "game/utils/time/z_TimeScaleControl.hpp"
#include "tests/support/TestApp.hpp"

namespace {

class DeveloperToolsTest : public testing_support::AppTest {
protected:
    void Press(engine::KeyCode key) {
        engine::ScriptedInput::PressKey(key);
        app().Step();
        engine::ScriptedInput::ReleaseKey(key);
        app().Step();
    }
};

TEST_F(DeveloperToolsTest, TheTimeScaleStopsAtZeroAndPauseAtZeroRestoresTheRememberedScale) {
    app().application().isDevelopmentBuild = true;
    auto& control = engine::SceneObject::Create("Control").AddComponent<z_TimeScaleControl>();
    app().time().SetTimeScale(0.05f);
    Press(control.minusKeyCode);
    EXPECT_FLOAT_EQ(app().time().timeScale(), 0.0f) << "not -0.05";
    control.prevTimeScale = 3.0f;
    Press(control.pauseKeyCode);
    EXPECT_FLOAT_EQ(app().time().timeScale(), 3.0f);
}

TEST_F(DeveloperToolsTest, AReleaseBuildNeverChangesTheTimeScale) {
    app().application().isDevelopmentBuild = false;
    auto& control = engine::SceneObject::Create("Control").AddComponent<z_TimeScaleControl>();
    app().time().SetTimeScale(0.5f);
    for (engine::KeyCode key : {control.minusKeyCode, control.plusKeyCode, control.pauseKeyCode,
                                control.resetKeyCode, control.boostKeyCode})
        Press(key);
    EXPECT_FLOAT_EQ(app().time().timeScale(), 0.5f);
    engine::DestroyImmediate(control);
    EXPECT_FLOAT_EQ(app().time().timeScale(), 0.5f);
}

TEST_F(DeveloperToolsTest, TheQualityToolSetsTheMipmapLimitOnlyForItsThreeValues) {
    auto& tool = engine::SceneObject::Create("Quality").AddComponent<settingsTestExmaple>();
    int32_t& limit = engine::QualitySettings::current().globalTextureMipmapLimit;
    const struct {
        int32_t value;
        int32_t limit;
    } cases[] = {{2, 2}, {3, 2}, {-1, 2}, {1, 1}, {0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        tool.SetQualitySettings(c.value);
        EXPECT_EQ(limit, c.limit);
    }
}

}  // namespace
