#pragma once

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

class FirstPersonController;
class PlayerCameraControl;

namespace Torvane {
class GameManager;
}

namespace content {

// The player's body: the character collider and the movement tuning, the feet's trampoline
// trigger, the climb-out trigger and the lift rescue box.
void AddPlayerBody(engine::SceneObject& root, FirstPersonController& mover);

// The player's first-person, third-person, dialog and photo-mode virtual cameras; the
// third-person one keeps above the water and zooms.
void AddPlayerVirtualCameras(engine::SceneObject& root, PlayerCameraControl& control);

// Which of arms and body the owner sees: the arms, and the body models' container under the body.
void AddPlayerViews(engine::SceneObject& root, engine::SceneObject& arms);

// The raft scene's pause and main-menu rig (pause camera on a turning orbit, rain splash) and the
// inactive debug camera.
void AddPauseRig(Torvane::GameManager& manager);

}  // namespace content
