/*
 * Reads the first player's axes each frame and turns them into a camera-relative step, then tells
 * the animator about it. The controller, the camera and the animator are each optional: without
 * the first two nothing moves, but the animator is still fed.
 */
#include "game/guided/devtools/TestPlayerController.hpp"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.hpp"
#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/input/InputManager.hpp"
#include "engine/input/InputPlayer.hpp"
#include "engine/physics/CharacterController.hpp"
#include "engine/render/Camera.hpp"

namespace {

// The direction along the ground, unit length; zero when it points straight up or down.
engine::Vector3 Flat(engine::Vector3 direction) {
    direction.y = 0.0f;
    const float length = glm::length(direction);
    // The length check avoids dividing by zero for a vertical direction.
    return length > 0.0f ? direction / length : engine::Vector3(0.0f);
}

}  // namespace

void TestPlayerController::Awake() {
    if (!controller) controller = GetComponent<engine::CharacterController>();
    if (!animator) animator = GetComponent<engine::Animator>();
}

void TestPlayerController::Update() {
    const engine::InputPlayer* player = engine::InputManager::Current().GetPlayer(0);
    if (!player) return;
    Walk({player->GetAxis(kHorizontalAxis), player->GetAxis(kVerticalAxis)}, player->GetButton(kSprintAction),
         engine::CurrentTime().deltaTime());
}

void TestPlayerController::Walk(engine::Vector2 input, bool sprintHeld, float deltaTime) {
    // Taken from the larger axis before the input is shortened: (1, 0.5) gives 3, and (0.5, 0)
    // gives 1.5.
    const float speed = kSpeedPerAxis * std::max(std::abs(input.x), std::abs(input.y));
    // Keeps diagonals from being faster: (1, 1) shrinks to length 1 and moves at 3, like (1, 0).
    if (glm::length(input) > 1.0f) input = glm::normalize(input);
    // Holding the button while standing still does not count as sprinting.
    const bool sprint = sprintHeld && speed > 0.0f;
    const engine::Transform* view = cameraTransform.get();
    if (!view)
        if (const engine::Camera* camera = engine::Camera::main()) view = &camera->transform();
    if (controller && view) {
        const engine::Vector3 motion = Flat(view->right()) * input.x + Flat(view->forward()) * input.y;
        // The input's length and `speed` both scale the step, so 0.5 straight forward moves at 0.5
        // * 1.5 = 0.75 per second.
        controller->Move(motion * speed * deltaTime);
    }
    if (!animator) return;
    animator->SetFloat("Sprint", sprint ? 1.0f : 0.0f);
    animator->SetFloat("MoveDirX", input.x);
    animator->SetFloat("MoveDirY", input.y);
    animator->SetFloat("Speed", speed);
}
