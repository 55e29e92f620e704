/*
 * Reads the keys, mouse and axes each frame, turns the camera while looking is on, then moves it
 * while movement is on. rotX and rotY hold the rotation: Start copies them from the transform, and
 * Update adds mouse travel to them and writes them back. Turning comes before Move, so a step
 * follows the new heading.
 */
#include "game/utils/camera/z_FreeCamera.hpp"

#include "engine/core/App.hpp"
#include "engine/core/Transform.hpp"
#include "engine/input/Input.hpp"
#include "engine/math/Mathf.hpp"
#include "engine/math/Quaternion.hpp"
#include "engine/math/VectorMath.hpp"

namespace {

constexpr float kNoMovement = 1e-5f;
constexpr int kRightButton = 1;

// The unit vector along `v`; zero when too short to have a direction.
engine::Vector3 UnitOrZero(const engine::Vector3& v) {
    const float length = engine::Magnitude(v);
    return length > kNoMovement ? v / length : engine::vec3::zero;
}

}  // namespace

void z_FreeCamera::StartLook() {
    engine::Input::SetCursorLockState(engine::CursorLockMode::Locked);
    lookEnabled = true;
}

void z_FreeCamera::EndLook() {
    engine::Input::SetCursorLockState(engine::CursorLockMode::None);
    lookEnabled = false;
}

void z_FreeCamera::Start() {
    const engine::Vector3 angles = transform().eulerAngles();
    rotX = angles.x;
    rotY = angles.y;
}

void z_FreeCamera::Update() {
    using engine::Input;
    using engine::KeyCode;
    if (Input::GetKeyDown(KeyCode::F8)) canMove = !canMove;
    if (Input::GetKeyDown(KeyCode::F9)) horizontalMoveMode = !horizontalMoveMode;
    // The cursor calls run only when the button and lookEnabled disagree, so a look started from
    // elsewhere ends at the next Update without the button.
    if (!lookEnabled) {
        if (Input::GetMouseButton(kRightButton)) StartLook();
    } else if (!Input::GetMouseButton(kRightButton)) {
        EndLook();
    }
    const float mouseX = Input::GetAxis("Mouse X");
    const float mouseY = Input::GetAxis("Mouse Y");
    const float horizontal = Input::GetAxis("Horizontal");
    const float upDown = Input::GetAxis("UpDown");
    const float vertical = Input::GetAxis("Vertical");
    // Unscaled time keeps the camera usable while game time is slowed or stopped.
    const float dt = engine::App::Current().time().unscaledDeltaTime();
    if (lookEnabled) {
        // At sensitivity 90, a mouseY of 0.5 over 0.02 s lowers rotX by 0.9 degrees.
        rotX = engine::Clamp(rotX - mouseY * lookSensivitivity * dt, lookXRange.x, lookXRange.y);
        rotY += mouseX * lookSensivitivity * dt;
        transform().SetEulerAngles({rotX, rotY, 0.0f});
    }
    if (canMove) Move(horizontal, upDown, vertical, dt);
}

void z_FreeCamera::Move(float horizontal, float upDown, float vertical, float dt) {
    const float k = engine::Input::GetKey(engine::KeyCode::LeftShift) ? boostK : 1.0f;
    const float step = moveSpeed * k * dt;
    if (!horizontalMoveMode) {
        transform().Translate(UnitOrZero({horizontal, upDown, vertical}) * step, true);
        return;
    }
    // Sideways travel is normalised apart from the rest, so moving both ways at once covers about
    // 1.41 steps.
    transform().Translate(UnitOrZero({horizontal, 0.0f, 0.0f}) * step, true);
    // Only the yaw is kept, so looking down does not turn forward flight into a descent.
    const engine::Quaternion yaw = engine::Euler(0.0f, transform().eulerAngles().y, 0.0f);
    transform().Translate(UnitOrZero(yaw * engine::Vector3{0.0f, upDown, vertical}) * step, false);
}
