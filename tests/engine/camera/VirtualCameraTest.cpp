/*
 * Runs virtual cameras against a CameraBrain on the main camera and checks which one is live,
 * where the brain ends up and how body, aim and extension stages add up. The tests change
 * priorities, targets or axes and then step the app, since the brain picks a camera and moves its
 * own transform during a frame. Each switch is written down as text by a subscriber in the
 * fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/camera/CameraBrain.hpp"
#include "engine/camera/VirtualCamera.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/render/Camera.hpp"
#include "tests/support/TestApp.hpp"

namespace {

using engine::CameraBrain;
using engine::SceneObject;
using engine::Vector3;
using engine::VirtualCamera;

// Keeps the camera at or above a height, after the body stage.
class FloorExtension final : public engine::VirtualCameraExtension {
public:
    float floor = 1.0f;
    void PostPipelineStage(VirtualCamera&, engine::CameraStage stage, engine::CameraState& state,
                           float) override {
        const float y = state.correctedPosition().y;
        // Starts from the corrected position, so corrections made earlier count, and adds just
        // what is missing: from a height of -2 with the floor at 1 it adds 3. The raw position
        // stays as the body left it.
        if (stage == engine::CameraStage::Body && y < floor) state.positionCorrection.y += floor - y;
    }
};

class VirtualCameraTest : public testing_support::AppTest {
protected:
    VirtualCameraTest() {
        SceneObject& main = SceneObject::Create("Main Camera");
        main.SetTag("MainCamera");
        camera = &main.AddComponent<engine::Camera>();
        brain = &main.AddComponent<CameraBrain>();
        // Either camera may be null, as the first switch has none before it; such a side is
        // written as none.
        brain->cameraActivated().Subscribe([this](VirtualCamera* now, VirtualCamera* before) {
            switches.push_back((now ? now->gameObject().name() : "none") + " from " +
                               (before ? before->gameObject().name() : "none"));
        });
    }
    // The order of calls matters to tests with equal priorities, because the camera enabled last
    // wins.
    VirtualCamera& Make(const std::string& name, int priority, Vector3 position = Vector3(0.0f)) {
        SceneObject& object = SceneObject::Create(name);
        object.transform().SetPosition(position);
        auto& vcam = object.AddComponent<VirtualCamera>();
        vcam.SetPriority(priority);
        return vcam;
    }

    engine::Camera* camera = nullptr;
    CameraBrain* brain = nullptr;
    // One entry per switch, the new camera first: "tps from fps".
    std::vector<std::string> switches;
};

TEST_F(VirtualCameraTest, TheHighestPriorityIsLiveAndEverySwitchIsReported) {
    VirtualCamera& fps = Make("fps", 10, {1.0f, 2.0f, 3.0f});
    VirtualCamera& tps = Make("tps", 0);
    app().Step();
    EXPECT_TRUE(fps.IsLive());
    EXPECT_FALSE(tps.IsLive());
    EXPECT_EQ(brain->transform().position(), Vector3(1.0f, 2.0f, 3.0f));
    tps.SetPriority(11);
    app().Step();
    // Turning off the live camera hands over to the next highest priority, fps. The second of the
    // two frames that follow must not report that switch again.
    tps.SetEnabled(false);
    app().Step(2);
    EXPECT_EQ(switches, (std::vector<std::string>{"fps from none", "tps from fps", "fps from tps"}));
    EXPECT_EQ(CameraBrain::main(), brain);
}

TEST_F(VirtualCameraTest, AmongEqualPrioritiesTheMostRecentlyEnabledWins) {
    VirtualCamera& a = Make("a", 5);
    VirtualCamera& b = Make("b", 5);
    app().Step();
    EXPECT_TRUE(b.IsLive());
    // Off and on with no frame between them is enough to make a the most recent.
    a.SetEnabled(false);
    a.SetEnabled(true);
    app().Step();
    EXPECT_TRUE(a.IsLive());
    EXPECT_EQ(switches, (std::vector<std::string>{"b from none", "a from b"}));
}

TEST_F(VirtualCameraTest, TheBrainTakesTheLensFarClip) {
    VirtualCamera& vcam = Make("v", 1);
    vcam.SetFarClipPlane(200.0f);
    app().Step();
    // The value was set on the virtual camera; the brain carries it to the real one during the
    // frame.
    EXPECT_FLOAT_EQ(camera->farClipPlane(), 200.0f);
}

TEST_F(VirtualCameraTest, TheBodyKeepsItsDistanceBehindTheTargetAndExtensionsCorrectIt) {
    SceneObject& target = SceneObject::Create("target");
    target.transform().SetPosition({0.0f, 0.0f, 10.0f});
    VirtualCamera& vcam = Make("tps", 1);
    vcam.SetFollow(&target.transform());
    vcam.gameObject().AddComponent<engine::VirtualCameraBody>().cameraDistance = 4.0f;
    auto& aim = vcam.gameObject().AddComponent<engine::VirtualCameraAim>();
    // Without axis names no input turns the camera, so the angles stay where the test puts them.
    aim.horizontal.inputAxisName.clear();
    aim.vertical.inputAxisName.clear();
    app().Step();
    // The target at z = 10 less the distance of 4.
    EXPECT_NEAR(brain->transform().position().z, 6.0f, 1e-4f);
    // Looking down at 30 degrees puts the camera below the floor without the extension.
    vcam.ForceCameraPosition({0.0f, 0.0f, 0.0f}, engine::Euler(-30.0f, 0.0f, 0.0f));
    vcam.gameObject().AddComponent<FloorExtension>().floor = 1.0f;
    app().Step();
    // The forced rotation ends up in the aim's own axis, which is why it holds in the next frame.
    EXPECT_NEAR(aim.vertical.value, -30.0f, 1e-3f);
    // With a pitch of -30 degrees the body sets the camera 4 * sin(30) = 2 below the target's
    // height of 0. The extension lifts it by 3 to the floor, while the raw position checked next
    // keeps the -2.
    EXPECT_NEAR(brain->transform().position().y, 1.0f, 1e-4f);
    EXPECT_NEAR(vcam.state().rawPosition.y, -2.0f, 1e-3f);
}

TEST_F(VirtualCameraTest, AimAxesReadTheReplaceableInputFunction) {
    // Look X is held at full and every other axis at rest.
    engine::CameraAxisInput::Current().getAxis = [](std::string_view name) {
        return name == "Look X" ? 1.0f : 0.0f;
    };
    VirtualCamera& vcam = Make("v", 1);
    auto& aim = vcam.gameObject().AddComponent<engine::VirtualCameraAim>();
    aim.horizontal = {"Look X", engine::AimAxis::SpeedMode::InputValueGain, 12.0f};
    aim.vertical.inputAxisName = "Look Y";
    app().Step(2);
    // In gain mode each frame adds input times 12, with no frame time in the sum: two frames make
    // 24.
    EXPECT_FLOAT_EQ(aim.horizontal.value, 24.0f);
    aim.horizontal.invertInput = true;
    aim.horizontal.speedMode = engine::AimAxis::SpeedMode::MaxSpeed;
    aim.horizontal.maxSpeed = 30.0f;
    app().Step();
    // In speed mode the step is the speed times the frame time, here subtracted because the input
    // is inverted.
    EXPECT_NEAR(aim.horizontal.value, 24.0f - 30.0f * app().time().deltaTime(), 1e-4f);
    EXPECT_FLOAT_EQ(aim.vertical.value, 0.0f);
}

}  // namespace
