/*
 * Turns the camera a fixed step each frame and places it over the local player, at once if one
 * exists, otherwise when the spawner announces it.
 */
#include "game/player/camera/CameraOrbit.hpp"

#include "engine/math/Quaternion.hpp"
#include "game/player/Player.hpp"
#include "game/player/PlayerSpawner.hpp"

void CameraOrbit::OnEnable() {
    if (Player* local = Player::Instance()) {
        OnPlayerSpawn(*local);
        return;
    }
    if (PlayerSpawner* spawner = PlayerSpawner::Instance()) {
        spawner->OnPlayerSpawn.Subscribe(this, &CameraOrbit::OnPlayerSpawn);
        // Remembered so that OnDisable unsubscribes only after a real subscription; with a player
        // present, none is made.
        subscribed_ = true;
    }
}

void CameraOrbit::OnDisable() {
    if (!subscribed_) return;
    subscribed_ = false;
    if (PlayerSpawner* spawner = PlayerSpawner::Instance()) spawner->OnPlayerSpawn.UnsubscribeOwner(this);
}

void CameraOrbit::Update() {
    // At the default 0.1 degrees a full turn takes 3600 frames.
    transform().Rotate(dir * speed);
}

void CameraOrbit::OnPlayerSpawn(Player& player) {
    if (IgnorePlayerSpawn) return;
    const engine::Transform& body =
        player.fpsController ? player.fpsController->transform() : player.transform();
    const engine::Vector3 at = body.position();
    // Only x and z follow the body: one at (5, 1, -3) puts the camera at (5, 2, -3).
    transform().SetPosition({at.x, 2.0f, at.z});
    dir = engine::vec3::up;
}
