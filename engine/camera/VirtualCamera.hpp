#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/camera/CameraState.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"

namespace engine {

class Transform;
class VirtualCamera;

// The function through which every aim component reads its input axes; by default the direct
// mouse axes. Games replace it per app, for instance with the virtual-input registry.
struct CameraAxisInput {
    std::function<float(std::string_view axisName)> getAxis;
    static CameraAxisInput& Current();
};

// One input-driven rotation axis of an aim, in degrees.
struct AimAxis {
    enum class SpeedMode { MaxSpeed, InputValueGain };
    std::string inputAxisName;  // empty: no input
    SpeedMode speedMode = SpeedMode::MaxSpeed;
    // MaxSpeed: degrees per second at full input; InputValueGain: degrees per unit of input.
    float maxSpeed = 300.0f;
    bool invertInput = false;
    float value = 0.0f;
    float minValue = -180.0f;
    float maxValue = 180.0f;
    bool wrap = true;

    void Update(float deltaTime);
};

// A stage component of a virtual camera on the same object.
class VirtualCameraBody : public Behaviour {
public:
    // The camera sits this far behind its follow target, along the aim's orientation.
    float cameraDistance = 0.0f;
};

class VirtualCameraAim : public Behaviour {
public:
    AimAxis horizontal{"Mouse X"};
    AimAxis vertical{"Mouse Y", AimAxis::SpeedMode::MaxSpeed, 300.0f, false, 0.0f, -70.0f, 70.0f, false};
};

// Corrects a virtual camera's state after one of its stages.
class VirtualCameraExtension : public Behaviour {
public:
    virtual void PostPipelineStage(VirtualCamera& camera, CameraStage stage, CameraState& state,
                                   float deltaTime) = 0;
};

// A candidate pose for the real camera. Of the enabled virtual cameras on active objects, the brain
// makes the one with the highest priority live; among equals the most recently enabled wins.
class VirtualCamera : public Behaviour {
public:
    int32_t priority() const { return priority_; }
    void SetPriority(int32_t priority) { priority_ = priority; }
    Transform* follow() const;
    void SetFollow(Transform* target);
    float farClipPlane() const { return farClipPlane_; }
    void SetFarClipPlane(float distance) { farClipPlane_ = distance; }

    // The next update starts from this pose: the aim takes its angles, the body keeps it when it has
    // no target.
    void ForceCameraPosition(const Vector3& position, const Quaternion& rotation);
    bool IsLive() const;

    const CameraState& state() const { return state_; }
    // Runs body, aim and the extensions' corrections for this frame.
    void UpdateCameraState(float deltaTime);
    int64_t activationOrder() const { return activationOrder_; }

protected:
    void OnEnable() override;

private:
    int32_t priority_ = 10;
    Ref<Transform> follow_;
    float farClipPlane_ = 1000.0f;
    CameraState state_;
    int64_t activationOrder_ = 0;
};

}  // namespace engine
