/*
 * Drives the free camera with scripted input, the camera shake with fixed frame times, and the
 * build info label with configured and hand-made values. Input is scripted first and takes effect
 * in the next Step, so the checks follow a step. With frames of 0.1 s the expected distances and
 * curve values can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "content/utils/UtilsContent.hpp"
#include "engine/anim/AnimationCurve.hpp"
#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/input/Input.hpp"
#include "engine/input/ScriptedInput.hpp"
#include "engine/math/VectorMath.hpp"
#include "engine/ui/Text.hpp"
#include "game/utils/camera/z_FreeCamera.hpp"
#include "game/utils/camera/z_SimpleCameraShake.hpp"
#include "game/utils/debug/z_BuildInfo.hpp"
#include "game/utils/debug/z_BuildInfoLabel.hpp"
#include "tests/support/TestApp.hpp"

namespace {

using engine::KeyCode;
using engine::ScriptedInput;
using engine::Vector3;

class FreeCameraTest : public testing_support::AppTest {
protected:
    FreeCameraTest() : camera(engine::SceneObject::Create("Camera").AddComponent<z_FreeCamera>()) {
        app().SetFrameDeltaTime(0.1f);
        // One frame passes before any input is scripted, so the camera's first update is already
        // behind each test.
        app().Step();
    }
    z_FreeCamera& camera;
};

TEST_F(FreeCameraTest, PitchStopsAtEightyNineEitherWayAndYawIsFree) {
    ScriptedInput::PressMouse(1);
    app().Step();
    EXPECT_TRUE(camera.lookEnabled);
    EXPECT_EQ(engine::Input::cursorLockState(), engine::CursorLockMode::Locked);
    // The movement is far larger than the pitch range, so the limit has to act. The sign is
    // reversed: a negative mouse y raises rotX to 89, a positive one lowers it to -89.
    ScriptedInput::MoveMouse({-5000.0f, -5000.0f});
    app().Step();
    EXPECT_FLOAT_EQ(camera.rotX, 89.0f);
    ScriptedInput::MoveMouse({5000.0f, 5000.0f});
    app().Step();
    EXPECT_FLOAT_EQ(camera.rotX, -89.0f);
    EXPECT_GT(std::abs(camera.rotY), 89.0f);

    ScriptedInput::ReleaseMouse(1);
    app().Step();
    EXPECT_FALSE(camera.lookEnabled);
    EXPECT_EQ(engine::Input::cursorLockState(), engine::CursorLockMode::None);
}

TEST_F(FreeCameraTest, MovesAtFullSpeedWhateverTheAxesAndBoostsWithShift) {
    // The two directions are not normalised together: each key gives its full unit, so the
    // diagonal step is about 1.41 long.
    ScriptedInput::PressKey(KeyCode::W);
    ScriptedInput::PressKey(KeyCode::D);
    app().Step();
    // One unit of 10 per second over 0.1 s sideways, then one forward, level.
    EXPECT_NEAR(camera.transform().position().x, 1.0f, 1e-4f);
    EXPECT_NEAR(camera.transform().position().z, 1.0f, 1e-4f);
    ScriptedInput::ReleaseKey(KeyCode::D);
    ScriptedInput::PressKey(KeyCode::LeftShift);
    app().Step();
    // From 1 to 4 is 3 units in one frame, three times the plain step.
    EXPECT_NEAR(camera.transform().position().z, 4.0f, 1e-4f);
}

TEST_F(FreeCameraTest, LevelFlightIgnoresPitchAndFreeFlightFollowsIt) {
    // Looking straight down, the forward vector has no level part left, so flattening it would
    // give no movement; level flight still has to cover a whole unit along z.
    camera.transform().SetEulerAngles({90.0f, 0.0f, 0.0f});
    ScriptedInput::PressKey(KeyCode::W);
    app().Step();
    EXPECT_NEAR(camera.transform().position().z, 1.0f, 1e-4f);
    EXPECT_NEAR(camera.transform().position().y, 0.0f, 1e-4f);

    // W is still held, so the frame that switches the mode also moves the camera, now along its
    // view: y goes from 0 to -1.
    ScriptedInput::PressKey(KeyCode::F9);
    app().Step();
    EXPECT_FALSE(camera.horizontalMoveMode);
    EXPECT_NEAR(camera.transform().position().y, -1.0f, 1e-4f) << "pitched straight down";
    // Movement stops in the very frame the key is seen, although W is still down.
    ScriptedInput::PressKey(KeyCode::F8);
    app().Step();
    EXPECT_FALSE(camera.canMove);
    EXPECT_NEAR(camera.transform().position().y, -1.0f, 1e-4f);
}

class CameraShakeTest : public testing_support::AppTest {
protected:
    CameraShakeTest() {
        app().SetFrameDeltaTime(0.1f);
        shake.magnitude = 2.0f;
        // The curve falls from 1 to 0, so the strength fades evenly from 2 to 0 over the one
        // second set below.
        shake.magnitudeOverTime = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
        shake.duration.delay = 1.0f;
    }
    z_SimpleCameraShake& shake = engine::SceneObject::Create("Shake").AddComponent<z_SimpleCameraShake>();
};

TEST_F(CameraShakeTest, ShakesWithinTheCurvesStrengthAndComesToRestAtZero) {
    EXPECT_EQ(z_SimpleCameraShake::Instance(), &shake);
    shake.Shake();
    app().Step();
    const float first = engine::Magnitude(shake.transform().localPosition());
    EXPECT_GT(first, 0.0f);
    // One frame uses up a tenth of the second: the curve gives 0.9, so the offset is at most 1.8,
    // plus a little for rounding.
    EXPECT_LE(first, 2.0f * 0.9f + 1e-4f);
    // Twelve frames make 1.2 s, past the end; the offset must then be exactly zero and not merely
    // small.
    app().Step(11);
    EXPECT_FALSE(shake.isShaking);
    EXPECT_EQ(shake.transform().localPosition(), engine::vec3::zero);
}

TEST_F(CameraShakeTest, ASecondShakeRestartsTheCurve) {
    shake.Shake();
    app().Step(8);
    shake.Shake();
    // Just after a restart this value is -1 and not 0, so don't take it for a plain fraction from
    // 0 to 1.
    EXPECT_NEAR(shake.duration.elapsedNormalized(), -1.0f, 1e-4f);
    // 1.6 s have passed since the first call but just 0.8 s since the second, so a timer that had
    // not restarted would have ended.
    app().Step(8);
    EXPECT_TRUE(shake.isShaking) << "still within the restarted second";
    // The given length replaces the usual one; 0.05 s is shorter than a frame, so the next step
    // ends the shake.
    shake.Shake(0.05f);
    app().Step();
    EXPECT_FALSE(shake.isShaking);
}

class BuildInfoTest : public testing_support::AppTest {
protected:
    BuildInfoTest() { content::RegisterUtils(app()); }
    engine::ui::Text& Label(bool shortString) {
        engine::SceneObject& object = engine::SceneObject::Create("Build");
        // The object stays inactive until both fields are set, so the label component is not
        // enabled with a null label or the wrong form.
        object.SetActive(false);
        auto& text = object.AddComponent<engine::ui::Text>();
        auto& label = object.AddComponent<z_BuildInfoLabel>();
        label.label = &text;
        label.shortString = shortString;
        object.SetActive(true);
        return text;
    }
};

TEST_F(BuildInfoTest, TheLabelShowsTheConfiguredBuild) {
    const z_BuildInfo* info = z_BuildInfo::Instance();
    ASSERT_NE(info, nullptr);
    // The configured values can differ from build to build, so they are checked for presence and
    // then used to form the expected text.
    EXPECT_GT(info->versionCode, 0);
    EXPECT_FALSE(info->gitCommitHash.empty());
    EXPECT_FALSE(info->pcName.empty());
    EXPECT_EQ(Label(true).text(), "v" + std::to_string(info->versionCode) + " " + info->gitCommitHash);
    EXPECT_EQ(Label(false).text(), "v" + std::to_string(info->versionCode) + " " + info->gitCommit + "\n" +
                                       info->buildDateTime + " - " + info->pcName);
}

TEST_F(BuildInfoTest, TheFormsJoinTheFieldsAsWritten) {
    // A separate instance, not the shared one, so exact strings can be compared.
    z_BuildInfo info;
    info.versionCode = 42;
    info.gitCommitHash = "abc123";
    info.gitCommit = "Fix the mast";
    info.buildDateTime = "2026-01-02 03:04:05 UTC";
    info.pcName = "builder";
    EXPECT_EQ(info.ToShortString(), "v42 abc123");
    EXPECT_EQ(info.ToString(), "v42 Fix the mast\n2026-01-02 03:04:05 UTC - builder");
}

}  // namespace
