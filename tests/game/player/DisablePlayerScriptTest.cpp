/*
 * Checks that the view passes from the local player's camera to the pause rig when the player's
 * object is switched off. The fixture builds the rig switched off and the player's camera control
 * switched on, so each change a test expects is a real one. Disabling the player raises a static
 * event, which the fixture counts. The remaining tests cover quitting, where the event must stay
 * silent, and the game manager's own switch for the same rig.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.hpp"
#include "game/player/MainMenuLookAtPoint.hpp"
#include "game/player/camera/DisablePlayerScript.hpp"
#include "tests/game/player/PlayerTestWorld.hpp"

namespace player_test {
namespace {

// The raft's pause rig beside the local player, whose camera control drives a main camera.
class DisablePlayerScriptTest : public PlayerTestWorld {
protected:
    DisablePlayerScriptTest() {
        engine::SceneObject& rig = engine::SceneObject::Create("MainMenuLookAtPoint");
        MainMenuLookAtPoint& point = rig.AddComponent<MainMenuLookAtPoint>();
        engine::SceneObject& orbit = engine::SceneObject::Create("CameraOrbit", &rig.transform());
        point.CameraOrbit = orbit.AddComponent<CameraOrbit>();
        // The orbit and the pause camera both start off, so finding them on later proves that the
        // code under test switched them.
        point.CameraOrbit->SetEnabled(false);
        engine::SceneObject& pause = engine::SceneObject::Create("PauseGameCamera", &orbit.transform());
        pause.SetActive(false);
        point.pauseGameCamera = pause;
        rig_ = point;
        manager_.MainMenuLookAtPoint = point;
        engine::SceneObject& camera = engine::SceneObject::Create("MainCamera");
        player_.cameraControll->mainCamera = camera.AddComponent<engine::Camera>();
        player_.cameraControll->SetActive(true);
        // Counts the raises, so a test can tell exactly one from none or from a repeat.
        DisablePlayerScript::OnPlayerDisabled().Subscribe([this](Player&) { ++disabled_; });
    }

    engine::Ref<MainMenuLookAtPoint> rig_;
    int disabled_ = 0;
};

TEST_F(DisablePlayerScriptTest, DisablingTheLocalBodyHandsTheViewToThePauseRig) {
    // Set first so that the last check has something to see cleared.
    player_.cameraControll->EnableLookCork();
    // No frame is stepped after this, so the whole handover has to happen within the call.
    player_.gameObject().SetActive(false);
    EXPECT_EQ(disabled_, 1);
    EXPECT_TRUE(rig_->pauseGameCamera->activeSelf());
    EXPECT_TRUE(rig_->CameraOrbit->enabled());
    EXPECT_FALSE(player_.cameraControll->mainCamera->enabled());
    EXPECT_FALSE(player_.cameraControll->AllowInputControl());
    EXPECT_FALSE(player_.cameraControll->lookToCork);
}

TEST_F(DisablePlayerScriptTest, DisablingTheLocalBodyWhileQuittingRaisesNothing) {
    app().Quit();
    EXPECT_EQ(disabled_, 0);
    EXPECT_FALSE(log().Contains("exception", engine::LogLevel::Error));
}

TEST_F(DisablePlayerScriptTest, TheGameManagerShowsTheRigThroughItsOwnSwitch) {
    // Switching on comes first: the rig starts off, so hiding it first would show no change.
    for (const bool shown : {true, false}) {
        manager_.SetMenuCameraRigEnabled(shown);
        EXPECT_EQ(rig_->pauseGameCamera->activeSelf(), shown);
        EXPECT_EQ(rig_->CameraOrbit->enabled(), shown);
    }
}

}  // namespace
}  // namespace player_test
