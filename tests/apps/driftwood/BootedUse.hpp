#pragma once

#include <cmath>

#include "engine/core/App.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Transform.hpp"
#include "engine/input/VirtualInput.hpp"
#include "engine/physics/Colliders.hpp"
#include "engine/render/Camera.hpp"
#include "game/player/Player.hpp"
#include "game/player/PlayerCameraControl.hpp"

namespace booted_test {

// The local player's view.
inline const engine::Camera& View() {
    return *Player::Instance()->cameraControll->mainCamera;
}

// The local player's view turned onto `target`: the body's heading, then the view's pitch.
inline void LookAt(const engine::Vector3& target) {
    PlayerCameraControl& view = *Player::Instance()->cameraControll;
    for (int pass = 0; pass < 3; ++pass) {
        const engine::Vector3 toward = target - View().transform().position();
        const float heading = std::atan2(toward.x, toward.z) * 180.0f / 3.14159265f;
        view.rotateY->SetEulerAngles({0.0f, heading, 0.0f});
        const float level = std::sqrt(toward.x * toward.x + toward.z * toward.z);
        view.rotateX->SetLocalEulerAngles({-std::atan2(toward.y, level) * 180.0f / 3.14159265f, 0.0f, 0.0f});
        engine::App::Current().Step();
    }
}

// The middle of a use object's aim box.
inline engine::Vector3 UseCenter(const engine::Component& use) {
    return use.GetComponent<engine::BoxCollider>()->bounds().center;
}

// One press and release of the use input.
inline void PressUse() {
    engine::VirtualInput::Current().PressButton("Action");
    engine::App::Current().Step();
    engine::VirtualInput::Current().ReleaseButton("Action");
    engine::App::Current().Step(2);
}

}  // namespace booted_test
