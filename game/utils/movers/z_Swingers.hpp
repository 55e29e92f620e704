#pragma once

#include "engine/anim/AnimationCurve.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/Quaternion.hpp"
#include "engine/math/Vector.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "game/utils/time/z_ValueOverTime.hpp"

enum class z_Space : int32_t { World = 0, Self = 1 };

// Holds its object's local or world Euler angles at `angles`, also while editing when `inEditor`.
class z_KeepRotation : public engine::Behaviour {
public:
    bool inEditor = false;
    bool local = true;
    bool readAnglesOnEnable = false;
    engine::Vector3 angles{0.0f};

protected:
    void OnEnable() override;
    void Update() override;

private:
    bool Acts() const;
};

// Swings about its local X axis by `distance` degrees, `speed` times a second.
class z_Pendulum : public engine::Behaviour {
public:
    float speed = 1.0f;
    float distance = 20.0f;
    float timeOffset = 0.0f;
    engine::Quaternion startRotation{engine::kIdentityRotation};
    bool useInternalTime = false;
    float internalTime = 0.0f;

protected:
    void Start() override { startRotation = transform().localRotation(); }
    void Update() override;
};

// A triangle wave of time: 0 to 1 over `time` seconds and back over the next `time` seconds.
float z_PingPongPhase(float t, float time);

// Moves back and forth between its start and an offset (or a target), eased by a curve.
class z_PingPongMove : public engine::Behaviour {
public:
    engine::AnimationCurve easing = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    engine::Ref<engine::Transform> target;
    engine::Vector3 maxOffset{0.0f, 0.0f, 1.0f};
    z_Space space = z_Space::Self;
    float time = 1.0f;
    bool syncWithGlobalTime = false;
    float syncWithGlobalTimeOffset = 0.0f;
    engine::Vector3 startPosition{0.0f};
    float timer = 0.0f;
    engine::Ref<engine::Rigidbody> rigidbody;

protected:
    void OnEnable() override;
    void Update() override;
};

// Turns back and forth between its start rotation and an offset, eased by a curve.
class z_PingPongRotate : public engine::Behaviour {
public:
    engine::AnimationCurve easing = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    engine::Vector3 maxOffset{0.0f, 90.0f, 0.0f};
    float time = 1.0f;
    bool syncWithGlobalTime = false;
    float timer = 0.0f;
    engine::Quaternion startRotation{engine::kIdentityRotation};
    engine::Ref<engine::Rigidbody> rigidbody;

protected:
    void Start() override;
    void Update() override;
};

// Drives its local height by a curve over time, above the height it started at.
class z_PositionYOverTime : public engine::Behaviour {
public:
    z_ValueOverTime curve;
    float offsetY = 0.0f;

protected:
    void Start() override;
    void Update() override;
};

// Turns by `speed` degrees a second about the axes of `space`, through its rigid body if any.
class z_Rotator : public engine::Behaviour {
public:
    void Rotate(const engine::Vector3& degrees);

    z_Space space = z_Space::World;
    engine::Vector3 speed{0.0f, 180.0f, 0.0f};
    engine::Ref<engine::Rigidbody> rigidbody;

protected:
    void Awake() override { rigidbody = GetComponent<engine::Rigidbody>(); }
    void Update() override;
};

// Sets its local rotation to its start turned by `speed` times the game time plus `offset`.
class z_Rotator2 : public engine::Behaviour {
public:
    engine::Vector3 speed{0.0f};
    engine::Vector3 offset{0.0f};
    engine::Quaternion startRotation{engine::kIdentityRotation};

protected:
    void Start() override { startRotation = transform().localRotation(); }
    void Update() override;
};
