/*
 * Flies the camera along its own axes, so moving forward while looking down also descends. Each
 * frame it sets the speed, then moves, then turns, so a step uses the heading of the frame before.
 */
#include "game/player/camera/FreeMoveCamera.hpp"

#include <algorithm>

#include "engine/core/Transform.hpp"
#include "engine/input/Input.hpp"
#include "engine/math/Quaternion.hpp"

void FreeMoveCamera::Update() {
    using engine::Input;
    // The floor of zero keeps scrolling down from reversing the controls.
    movementSpeed = std::max(0.0f, movementSpeed + Input::GetAxis("Mouse ScrollWheel"));
    engine::Transform& self = transform();
    const float rise = (Input::GetKeyDown(engine::KeyCode::Space) ? 1.0f : 0.0f) -
                       (Input::GetKeyDown(engine::KeyCode::RightControl) ? 1.0f : 0.0f);
    const engine::Vector3 step = self.right() * Input::GetAxis("Horizontal") +
                                 self.forward() * Input::GetAxis("Vertical") + self.up() * rise;
    self.SetPosition(self.position() + step * movementSpeed);
    const engine::Vector3 angles = self.eulerAngles();
    // Mouse Y is negated because a positive x angle tips the view down.
    self.SetEulerAngles(angles +
                        engine::Vector3{-Input::GetAxis("Mouse Y"), Input::GetAxis("Mouse X"), 0.0f});
}
