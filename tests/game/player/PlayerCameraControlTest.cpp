/*
 * Checks the local player's camera control: the ray used for placing buildings, the look speed,
 * switching the control off, changing the view and seating the body. The fixture takes the control
 * from the base fixture's player and adds a tagged camera at height 10, and the ray test lines its
 * boxes up with that camera. Tests set fields on the control or the player, then call a method or
 * step the app with a virtual button pressed, and read the result from the same objects.
 */
#include <gtest/gtest.h>

#include "engine/core/Find.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/input/VirtualInput.hpp"
#include "engine/physics/Colliders.hpp"
#include "engine/render/Camera.hpp"
#include "game/customization/CustomizationPlayer.hpp"
#include "tests/game/player/PlayerTestWorld.hpp"

namespace player_test {
namespace {

constexpr int kBuildTrigger = PlayerCameraControl::kBuildTriggerColliderLayer;
constexpr int kPieces = 8;
constexpr int32_t kMask = (1 << kPieces) | (1 << kBuildTrigger);

// The local player's camera control with a main camera high above the body, looking along +z.
class PlayerCameraControlTest : public PlayerTestWorld {
protected:
    PlayerCameraControlTest() : control_(*player_.cameraControll) {
        engine::SceneObject& object = engine::SceneObject::Create("MainCamera");
        object.SetTag(engine::kMainCameraTag);
        object.transform().SetPosition({0.0f, 10.0f, 0.0f});
        camera_ = object.AddComponent<engine::Camera>();
    }

    // A box whose near face is `near` metres ahead of the camera.
    void AddBoxAhead(float near, int layer) {
        engine::SceneObject& object = engine::SceneObject::Create("Box");
        object.SetLayer(layer);
        // The box is 1 m deep, so its centre lies half a metre beyond the near face: near 4.0
        // gives a centre at 4.5. Its height equals the camera's, which puts it on the ray.
        object.transform().SetPosition({0.0f, 10.0f, near + 0.5f});
        object.AddComponent<engine::BoxCollider>().SetSize(engine::Vector3(1.0f));
    }

    PlayerCameraControl& control_;
    engine::Ref<engine::Camera> camera_;
};

struct BuildingRayCase {
    const char* name;
    std::vector<std::pair<float, int>> boxes;  // near face, layer
    float tolerance;
    bool found;
    float distance;
    int layer;
};

TEST_F(PlayerCameraControlTest, TheBuildingRayPrefersABuildTriggerJustBehindTheNearestHit) {
    // The gap to the nearest hit decides: 4.03 - 4.0 = 0.03 lies within 0.05, so the trigger wins,
    // while 5.0 - 4.0 = 1.0 does not and the piece stays. Two close pieces return false, yet the
    // hit is still filled with the nearer one.
    const BuildingRayCase cases[] = {
        {"nothing", {}, 0.1f, false, 0.0f, 0},
        {"one piece", {{4.0f, kPieces}}, 0.1f, true, 4.0f, kPieces},
        {"two pieces 0.01 apart", {{4.0f, kPieces}, {4.01f, kPieces}}, 0.05f, false, 4.0f, kPieces},
        {"a trigger within the tolerance",
         {{4.0f, kPieces}, {4.03f, kBuildTrigger}},
         0.05f,
         true,
         4.03f,
         kBuildTrigger},
        {"a trigger beyond the tolerance",
         {{4.0f, kPieces}, {5.0f, kBuildTrigger}},
         0.05f,
         true,
         4.0f,
         kPieces},
    };
    for (const BuildingRayCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& [near, layer] : c.boxes) AddBoxAhead(near, layer);
        engine::RaycastHit hit;
        EXPECT_EQ(control_.DoCameraRaycastForBuilding(hit, 20.0f, kMask, c.tolerance), c.found);
        if (!c.boxes.empty()) {
            EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
            ASSERT_TRUE(hit.collider);
            EXPECT_EQ(hit.collider->gameObject().layer(), c.layer);
        }
        // The boxes must be gone before the next case casts its ray, hence the immediate
        // destruction. The name check spares other box colliders in the world.
        for (engine::BoxCollider* box : engine::FindObjectsOfType<engine::BoxCollider>())
            if (box->gameObject().name() == "Box") engine::DestroyImmediate(box->gameObject());
    }
}

TEST_F(PlayerCameraControlTest, WithAGamepadTheThirdPersonLookTurnsThreeTimesAsFast) {
    ASSERT_TRUE(control_.tpsAimComp);
    engine::CameraAxisInput::Current().getAxis = [](std::string_view name) {
        return name == "Mouse X" ? 1.0f : 0.0f;
    };
    float turned[2] = {};
    for (const bool gamepad : {false, true}) {
        // The flag is set before SetSensitivity so that the speed is worked out for the right
        // device, and the axis restarts at 0 to make the two turns comparable.
        control_._lastIsGamepadInput = gamepad;
        control_.SetSensitivity(2.0f);
        engine::AimAxis& axis = control_.tpsAimComp->horizontal;
        axis.value = 0.0f;
        axis.Update(1.0f / 30.0f);
        turned[gamepad] = axis.value;
    }
    // Without this check, two turns of 0 would satisfy the ratio below.
    EXPECT_GT(turned[0], 0.0f);
    EXPECT_FLOAT_EQ(turned[1], 3.0f * turned[0]);
}

TEST_F(PlayerCameraControlTest, DeactivatingWithdrawsInputAndSwitchesTheMainCameraOff) {
    control_.mainCamera = camera_;
    control_.SetActive(false);
    EXPECT_FALSE(control_.AllowInputControl());
    EXPECT_FALSE(camera_->enabled());
    control_.SetActive(true);
    EXPECT_TRUE(control_.AllowInputControl());
    EXPECT_TRUE(camera_->enabled());
}

TEST_F(PlayerCameraControlTest, TheViewSwitchesOnlyWhileThePlayerLives) {
    player_.SetCurrentState(PlayerState::Stay);
    std::vector<CameraViewType> views;
    // The press at health 1 must end in third person. A press obeyed at health 0 would switch away
    // again, so a second TPS shows that it was ignored.
    for (const float health : {1.0f, 0.0f}) {
        player_.Stats->currentHealth = health;
        engine::VirtualInput::Current().PressButton("ChangeCameraView");
        app().Step(2);
        engine::VirtualInput::Current().ReleaseButton("ChangeCameraView");
        // Frames with the button up let the next round count as a new press.
        app().Step(2);
        views.push_back(control_.cameraViewType);
    }
    EXPECT_EQ(views, (std::vector<CameraViewType>{CameraViewType::TPS, CameraViewType::TPS}));
    EXPECT_GT(control_.tpsVirtualCamera->priority(), control_.fpsVirtualCamera->priority());
}

TEST_F(PlayerCameraControlTest, SeatedInThirdPersonTheBodyTakesTheSeatsAnchor) {
    engine::SceneObject& model = engine::SceneObject::Create("MaleBody", &player_.transform());
    player_.MaleCustomizationPlayer = model.AddComponent<CustomizationPlayer>();
    player_.SexPlayerType = SexPlayerType::Male;
    engine::Transform& anchor = engine::SceneObject::Create("SeatAnchor").transform();
    anchor.SetPositionAndRotation({3.0f, 1.5f, -2.0f}, engine::Euler(0.0f, 90.0f, 0.0f));
    player_.fpsController->ThirdPersonPointView = anchor;
    const struct {
        PlayerState state;
        bool placed;
    } cases[]{{PlayerState::Stay, false}, {PlayerState::Sit, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        // Back to the origin, so that a body found at x = 3 was moved by this round's
        // ChangeCamera.
        model.transform().SetPositionAndRotation({0.0f, 0.0f, 0.0f}, engine::kIdentityRotation);
        player_.SetCurrentState(c.state);
        // ChangeCamera switches to the other view, so it has to start from first person to end in
        // third.
        control_.cameraViewType = CameraViewType::FPS;
        control_.ChangeCamera();
        ASSERT_EQ(control_.cameraViewType, CameraViewType::TPS);
        EXPECT_EQ(model.transform().position().x, c.placed ? 3.0f : 0.0f);
        // A yaw of 90 degrees turns forward from +z to +x, so its x part goes from 0 to 1.
        EXPECT_NEAR(model.transform().forward().x, c.placed ? 1.0f : 0.0f, 1e-4f);
    }
}

}  // namespace
}  // namespace player_test
