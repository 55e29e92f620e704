/*
 * Places the stage camera at start and flies it to another view point when the customization page
 * changes. Each view point comes from the configuration that fits the camera's aspect ratio,
 * looked up afresh at every use, so a changed screen shape takes effect at the next page change.
 * Page changes are heard only while the component is enabled.
 */
#include "game/customization/stage/CustomizationCameraController.hpp"

#include <cmath>

#include "engine/core/SceneObject.hpp"
#include "engine/render/Camera.hpp"
#include "engine/tween/Sequence.hpp"
#include "engine/tween/Shortcuts.hpp"
#include "game/customization/tabs/CustomizationPageTabUI.hpp"

using Torvane::Customization::CustomizationPageTabUI;
using Torvane::Customization::TabCustomization;

const CameraCustomizationConfig& CustomizationCameraController::ConfigForAspect() const {
    const engine::Camera* camera =
        cameraTransform ? cameraTransform->gameObject().GetComponent<engine::Camera>() : nullptr;
    // Without a camera to measure, the default's points serve.
    if (!camera) return _default;
    // The ratio is a computed float, hence a tolerance instead of equality. A 1920 by 1080 view
    // gives about 1.7778, which matches an entry of 1.78 but not one of 1.6.
    const float aspect = camera->aspect();
    for (const CameraCustomizationConfig& config : _configs)
        if (std::abs(config.aspect - aspect) < 0.01f) return config;
    return _default;
}

engine::Transform* CustomizationCameraController::GetMainPointView() const {
    return ConfigForAspect().mainPointView.get();
}

engine::Transform* CustomizationCameraController::GetFacePointView() const {
    return ConfigForAspect().facePointView.get();
}

void CustomizationCameraController::Start() {
    // With no configurations the camera stays where the scene put it, even if the default has a
    // point.
    if (_configs.empty() || !cameraTransform) return;
    if (const engine::Transform* point = GetMainPointView()) {
        cameraTransform->SetPosition(point->position());
        cameraTransform->SetRotation(point->rotation());
    }
}

void CustomizationCameraController::OnEnable() {
    CustomizationPageTabUI::TabCustomizationChanged().Subscribe(
        this, &CustomizationCameraController::OnTabCustomizationChanged);
}

void CustomizationCameraController::OnDisable() {
    CustomizationPageTabUI::TabCustomizationChanged().UnsubscribeOwner(this);
}

void CustomizationCameraController::OnTabCustomizationChanged(TabCustomization page) {
    const engine::Transform* point = nullptr;
    switch (page) {
        case TabCustomization::Torso:
        case TabCustomization::Legs:
        case TabCustomization::Feet:
        case TabCustomization::Sets:
            point = GetMainPointView();
            break;
        case TabCustomization::Face:
        case TabCustomization::Head:
        case TabCustomization::Weapons:
            point = GetFacePointView();
            break;
        default:
            // Other pages leave the camera where it is.
            return;
    }
    if (!point || !cameraTransform) return;
    engine::Sequence flight = engine::Tweens::MakeSequence();
    flight.Append(engine::DOMove(*cameraTransform, point->position(), kFlightSeconds));
    // Join runs the turn alongside the move appended before it; a second Append would turn the
    // camera only after it had arrived.
    flight.Join(engine::DORotateQuaternion(*cameraTransform, point->rotation(), kFlightSeconds));
    flight.SetId("OnTabCustomizationChanged_" + std::string(engine::EnumName(page)));
}
