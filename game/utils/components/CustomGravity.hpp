#pragma once

#include "engine/core/Component.hpp"
#include "engine/physics/Rigidbody.hpp"

// Replaces the engine's gravity on its object's rigid body by `gravityScale` times its own.
class CustomGravity : public engine::Behaviour {
public:
    static constexpr float globalGravity = -9.81f;

    float gravityScale = 1.0f;

protected:
    // Logs an error when the object has no rigid body.
    void Awake() override;
    void FixedUpdate() override;

private:
    engine::Ref<engine::Rigidbody> rigidbody_;
};
