#pragma once

#include <vector>

#include "engine/camera/VirtualCamera.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/render/AmbientOcclusionEffect.hpp"
#include "engine/render/Camera.hpp"
#include "game/core/settings/SettingsTypes.hpp"

// Scene components that carry a setting to the objects around them. Each follows its change event
// while it is active and drops the subscription when it becomes inactive.

// The render distance as the far clip distance of a camera and a virtual camera, each when present.
class CameraRenderDistanceListener : public engine::Behaviour {
public:
    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::VirtualCamera> virtualCamera;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateRenderDistance();
};

// Shows `reactObjects` exactly while the particles setting is `visibleType`.
class PartcileSettingListener : public engine::Behaviour {
public:
    ParticlesType visibleType = ParticlesType::All;
    std::vector<engine::Ref<engine::SceneObject>> reactObjects;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateParticles();
};

// Switches a camera's ambient occlusion with the setting; under advanced fog the effect only keeps
// the camera's depth texture up to date.
class ObscuranceSettingsListner : public engine::Behaviour {
public:
    engine::Ref<engine::AmbientOcclusionEffect> effect;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Apply(bool enabled);
};

// The mapping layer's camera bridge turns with the look sensitivity: its absolute-axis sensitivity
// is `defaultAbsoluteSens` times the setting.
class CameraBridgeSensetivityListener : public engine::Behaviour {
public:
    float defaultAbsoluteSens = 30.0f;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnSettingsLoaded();
    void SetSensitivity(float sensitivity);
};
