#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/Vector.hpp"
#include "game/player/camera/CameraViewType.hpp"

class FreeLookCamera;

// Flies the free photo camera: move input along its own axes, look input turns it. It starts 2
// units behind the view at every view change and has no bounds and no collision.
class PhotoModeCameraController : public engine::Behaviour {
public:
    static constexpr float kStartBehind = 2.0f;

    float _maxSpeed = 3.0f;  // units per second
    float _speed = 1.0f;     // this frame's speed
    engine::Ref<engine::Transform> _mainCamera;
    engine::Ref<FreeLookCamera> _freeLookCamera;
    bool _active = false;
    // The move input, cut to length 1.
    engine::Vector2 moveInput{0.0f};

    void PlayerCameraControlOnPlayerCameraChanged(CameraViewType view);
    // One frame of flight and look from the input.
    void Fly(float horizontal, float vertical, float lookX, float lookY, float deltaTime);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    engine::Transform* MainCamera() const;
};
