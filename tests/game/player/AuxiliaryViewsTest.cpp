/*
 * Covers three camera components: one that swaps the player's arms for the body, a free look that
 * turns a pivot, and a free-flying debug camera. The view tests raise the static camera and
 * customization events and read which renderers and containers are on. The look tests call
 * LookRotation directly with their own frame time, whereas the flying tests feed scripted input
 * and step the app in frames of half a second.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/input/ScriptedInput.hpp"
#include "engine/math/Quaternion.hpp"
#include "engine/render/SkinnedMeshRenderer.hpp"
#include "game/player/camera/FreeLookCamera.hpp"
#include "game/player/camera/FreeMoveCamera.hpp"
#include "game/player/camera/PlayerViewComponent.hpp"
#include "tests/game/player/PlayerTestWorld.hpp"
#include "tests/support/TestApp.hpp"

namespace player_test {
namespace {

using engine::KeyCode;
using engine::ScriptedInput;

// The local player from its template with one body mesh shown and one in an inactive part.
class PlayerViewComponentTest : public PlayerTestWorld {
protected:
    PlayerViewComponentTest() : views_(*player_.GetComponent<PlayerViewComponent>()) {
        // Both meshes hang under the third-person container, one of them in an inactive object, so
        // the tests can tell whether a search for renderers also reaches inactive parts.
        engine::SceneObject& model = engine::SceneObject::Create("Model", views_.thirdViewContainer.get());
        shown_ = model.AddComponent<engine::SkinnedMeshRenderer>();
        engine::SceneObject& hidden = engine::SceneObject::Create("HiddenPart", &model.transform());
        hidden.SetActive(false);
        inactive_ = hidden.AddComponent<engine::SkinnedMeshRenderer>();
    }

    PlayerViewComponent& views_;
    engine::Ref<engine::SkinnedMeshRenderer> shown_;
    engine::Ref<engine::SkinnedMeshRenderer> inactive_;
};

TEST_F(PlayerViewComponentTest, ThirdPersonAndFreeLookShowTheBodyOtherViewsTheArms) {
    // The body and the arms are opposites: where body is true the meshes are enabled and the
    // first-person container is off. TPS appears twice so that the body is also switched back on
    // after a view that hid it.
    const struct {
        CameraViewType type;
        bool body;
    } cases[]{{CameraViewType::TPS, true},     {CameraViewType::FPS, false}, {CameraViewType::FreeLook, true},
              {CameraViewType::Dialog, false}, {CameraViewType::TPS, true},  {CameraViewType::None, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        PlayerCameraControl::PlayerCameraChanged().Raise(c.type);
        EXPECT_EQ(shown_->enabled(), c.body);
        EXPECT_EQ(inactive_->enabled(), c.body) << "inactive body parts are gathered too";
        EXPECT_EQ(views_.firstViewContainer->activeSelf(), !c.body);
    }
    // Still two after six events, so repeated view changes do not add the same renderer again.
    EXPECT_EQ(views_.skinnedMeshRenderers.size(), 2u);
}

TEST_F(PlayerViewComponentTest, ALoadedLookShowsTheArmsAndADisabledComponentNoLongerListens) {
    // Shows the body first, so the loaded event has something to undo.
    PlayerCameraControl::PlayerCameraChanged().Raise(CameraViewType::TPS);
    Player::CustomizationLoaded().Raise();
    EXPECT_FALSE(shown_->enabled());
    EXPECT_TRUE(views_.firstViewContainer->activeSelf());

    views_.SetEnabled(false);
    PlayerCameraControl::PlayerCameraChanged().Raise(CameraViewType::TPS);
    EXPECT_FALSE(shown_->enabled());
}

// The photo camera's free look on a pivot.
class FreeLookCameraTest : public testing_support::AppTest {
protected:
    FreeLookCameraTest() : look_(engine::SceneObject::Create("PhotoCamera").AddComponent<FreeLookCamera>()) {
        look_.Init(&look_.transform());
    }
    FreeLookCamera& look_;
};

// A look of 10 turns 20 degrees, so the default sensitivity doubles the input. Twenty looks of 10
// would pitch 400 degrees; the limit stops them at straight up or down, where the forward height
// is 1 or -1.
TEST_F(FreeLookCameraTest, TurnsAboutTheVerticalAndPitchesWithinTheLimits) {
    const struct {
        float lookX, lookY;
        bool invert;
        float yaw;       // degrees after one look
        float facingUp;  // the forward height after twenty looks
    } cases[]{{10.0f, 10.0f, false, 20.0f, 1.0f},
              {-5.0f, -10.0f, false, -10.0f, -1.0f},
              {0.0f, 10.0f, true, 0.0f, -1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lookX);
        look_.transform().SetLocalRotation(engine::kIdentityRotation);
        // Saving after the reset makes the component start from the identity rotation; otherwise
        // it would go on from the angles of the previous case.
        look_.SaveLocalRotationValues();
        look_.SetVerticalInvert(c.invert);
        look_.LookRotation(c.lookX, 0.0f, 0.02f);
        const float yaw = look_.transform().localEulerAngles().y;
        // Euler angles come back as 0 to 360, so a left turn of 10 degrees reads as 350 and is
        // folded to -10 before comparing.
        EXPECT_NEAR(yaw > 180.0f ? yaw - 360.0f : yaw, c.yaw, 1e-3f);
        for (int frame = 0; frame < 20; ++frame) look_.LookRotation(0.0f, c.lookY, 0.02f);
        EXPECT_NEAR(look_.transform().forward().y, c.facingUp, 1e-3f);
        EXPECT_NEAR(look_.transform().localEulerAngles().z, 0.0f, 1e-2f) << "no roll from yaw then pitch";
    }
}

TEST_F(FreeLookCameraTest, SmoothLookEasesBySmoothTimeAndSavedValuesKeepTheCurrentView) {
    look_.transform().SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
    look_.SaveLocalRotationValues();
    look_.LookRotation(0.0f, 0.0f, 0.02f);
    EXPECT_NEAR(look_.transform().forward().x, 1.0f, 1e-4f) << "saving adopted the turned view";

    look_.SetSmooth(true);
    // The input of 9 becomes 90 degrees, added to the saved 90. Half of the way from 90 to 180 is
    // 135.
    look_.SetSensitivity(10.0f);
    look_.LookRotation(9.0f, 0.0f, 0.1f);  // target 180: half way at factor 5 x 0.1
    EXPECT_NEAR(look_.transform().localEulerAngles().y, 135.0f, 1e-2f);
}

class FreeMoveCameraTest : public testing_support::AppTest {
protected:
    FreeMoveCameraTest() : camera_(engine::SceneObject::Create("Debug").AddComponent<FreeMoveCamera>()) {
        app().SetFrameDeltaTime(0.5f);
        app().Step();
    }
    FreeMoveCamera& camera_;
};

// The floor has to apply to the stored speed each frame. If five turns of -100 were summed below
// zero, the last turn of 20 could not bring the speed to 2; from zero, 20 x 0.1 does.
TEST_F(FreeMoveCameraTest, TheSpeedNeverGoesNegativeHoweverFarTheWheelTurnsDown) {
    for (int frame = 0; frame < 5; ++frame) {
        ScriptedInput::Scroll({0.0f, -100.0f});
        app().Step();
        EXPECT_EQ(camera_.movementSpeed, 0.0f);
    }
    ScriptedInput::Scroll({0.0f, 20.0f});
    app().Step();
    EXPECT_FLOAT_EQ(camera_.movementSpeed, 2.0f);
}

// The speed is a distance per frame, not per second: at speed 2 a frame of 0.5 s moves 2 units,
// not 1. Held keys move on both frames, while the rise counts only on the frame of the press.
TEST_F(FreeMoveCameraTest, MovesPerFrameBySpeedAlongItsAxesAndRisesOnlyOnThePressFrame) {
    camera_.movementSpeed = 2.0f;
    const struct {
        KeyCode key;
        engine::Vector3 step;  // per frame while held, frame time 0.5 s
    } cases[]{{KeyCode::D, {2.0f, 0.0f, 0.0f}},
              {KeyCode::W, {0.0f, 0.0f, 2.0f}},
              {KeyCode::S, {0.0f, 0.0f, -2.0f}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.key));
        ScriptedInput::PressKey(c.key);
        for (int frame = 0; frame < 2; ++frame) {
            const engine::Vector3 before = camera_.transform().position();
            app().Step();
            const engine::Vector3 moved = camera_.transform().position() - before;
            EXPECT_NEAR(moved.x, c.step.x, 1e-4f);
            EXPECT_NEAR(moved.z, c.step.z, 1e-4f);
        }
        ScriptedInput::ReleaseKey(c.key);
        // One more step lets the release take effect, so the next key is measured alone.
        app().Step();
    }
    const struct {
        KeyCode key;
        float rise;
    } presses[]{{KeyCode::Space, 2.0f}, {KeyCode::RightControl, -2.0f}};
    for (const auto& press : presses) {
        SCOPED_TRACE(static_cast<int>(press.key));
        const float start = camera_.transform().position().y;
        ScriptedInput::PressKey(press.key);
        app().Step();
        app().Step();
        EXPECT_NEAR(camera_.transform().position().y - start, press.rise, 1e-4f) << "once per press";
        ScriptedInput::ReleaseKey(press.key);
        app().Step();
    }
}

// MoveMouse takes positions, so the second call adds only the difference: 130 - 100 = 30 pixels,
// or 3 axis units, for a total yaw of 10 + 3 = 13 degrees.
TEST_F(FreeMoveCameraTest, TheMouseTurnsItDegreeForDegree) {
    ScriptedInput::MoveMouse({100.0f, 0.0f});  // 10 axis units across
    app().Step();
    ScriptedInput::MoveMouse({130.0f, 50.0f});  // 3 across, 5 up
    app().Step();
    const engine::Vector3 angles = camera_.transform().eulerAngles();
    EXPECT_NEAR(angles.y, 13.0f, 1e-3f);
    EXPECT_NEAR(angles.x > 180.0f ? angles.x - 360.0f : angles.x, -5.0f, 1e-3f) << "moving up looks up";
}

}  // namespace
}  // namespace player_test
