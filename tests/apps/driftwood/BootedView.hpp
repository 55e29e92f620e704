#pragma once

#include <cmath>

#include "engine/core/App.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/Vector.hpp"
#include "engine/render/Camera.hpp"
#include "game/player/Player.hpp"
#include "game/player/PlayerCameraControl.hpp"

namespace booted_test {

// The local player's view turned onto `target`: the body's heading, then the view's pitch, a few
// frames over while the camera follows.
inline void TurnViewOnto(engine::App& app, const engine::Vector3& target) {
    constexpr float kDegrees = 180.0f / 3.14159265f;
    PlayerCameraControl& view = *Player::Instance()->cameraControll;
    for (int pass = 0; pass < 3; ++pass) {
        const engine::Vector3 toward = target - view.mainCamera->transform().position();
        view.rotateY->SetEulerAngles({0.0f, std::atan2(toward.x, toward.z) * kDegrees, 0.0f});
        const float level = std::sqrt(toward.x * toward.x + toward.z * toward.z);
        view.rotateX->SetLocalEulerAngles({-std::atan2(toward.y, level) * kDegrees, 0.0f, 0.0f});
        app.Step();
    }
}

}  // namespace booted_test
