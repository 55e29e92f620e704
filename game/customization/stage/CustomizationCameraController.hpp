#pragma once

#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "game/customization/CustomizationEnums.hpp"

// The stage camera's places for one screen shape.
struct CameraCustomizationConfig {
    float aspect = 0.0f;  // width over height
    engine::Ref<engine::Transform> facePointView;
    engine::Ref<engine::Transform> mainPointView;
};

// Flies the stage camera between the whole body and the face as the pages change.
class CustomizationCameraController : public engine::Behaviour {
public:
    static constexpr float kFlightSeconds = 1.0f;

    std::vector<CameraCustomizationConfig> _configs;
    CameraCustomizationConfig _default;
    engine::Ref<engine::Transform> cameraTransform;

    // The place of the first entry within 0.01 of the camera's aspect ratio, else the default's.
    engine::Transform* GetMainPointView() const;
    engine::Transform* GetFacePointView() const;
    void OnTabCustomizationChanged(Torvane::Customization::TabCustomization page);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    const CameraCustomizationConfig& ConfigForAspect() const;
};
