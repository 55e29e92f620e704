#pragma once

#include "engine/core/Component.hpp"
#include "engine/math/Vector.hpp"

// A free-flying debug camera: the right mouse button looks around, the movement axes fly, F8
// switches movement and F9 level flight.
class z_FreeCamera : public engine::Behaviour {
public:
    void StartLook();
    void EndLook();

    float boostK = 3.0f;
    bool canMove = true;
    bool horizontalMoveMode = true;
    bool lookEnabled = false;
    float lookSensivitivity = 90.0f;
    engine::Vector2 lookXRange{-89.0f, 89.0f};
    float moveSpeed = 10.0f;
    float rotX = 0.0f;
    float rotY = 0.0f;
    float slowK = 0.2f;

protected:
    void Start() override;
    void Update() override;

private:
    void Move(float horizontal, float upDown, float vertical, float dt);
};
