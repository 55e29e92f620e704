#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/math/Vector.hpp"

namespace engine {
class Animator;
class CharacterController;
class Transform;
}  // namespace engine

// A stand-alone walking test driven by the mapping layer's first player.
class TestPlayerController : public engine::Behaviour {
public:
    static constexpr int32_t kHorizontalAxis = 0;
    static constexpr int32_t kVerticalAxis = 1;
    static constexpr int32_t kSprintAction = 27;
    static constexpr float kSpeedPerAxis = 3.0f;

    // Looked up on the object when not set; the main camera's when no camera is set.
    engine::Ref<engine::CharacterController> controller;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Transform> cameraTransform;

    // One step of the walk for the input (x right, y forward) over the time.
    void Walk(engine::Vector2 input, bool sprintHeld, float deltaTime);

protected:
    void Awake() override;
    void Update() override;
};
