/*
 * Steps the death camera back frame by frame: Init picks the killer and restarts the distance, and
 * Update grows it, finds the direction to the killer and places the camera.
 */
#include "game/pvp/death/PvPCameraKillerDemonstration.hpp"

#include <glm/geometric.hpp>

#include "engine/core/App.hpp"
#include "engine/math/Quaternion.hpp"
#include "game/player/Player.hpp"

void PvPCameraKillerDemonstration::Init(Player* killerPlayer) {
    killer = killerPlayer ? engine::Ref<Player>(*killerPlayer) : engine::Ref<Player>();
    currentDistance = 0.0f;
}

void PvPCameraKillerDemonstration::Update() {
    if (currentDistance < Distance)
        currentDistance += kBackAwaySpeed * engine::App::Current().time().deltaTime();
    engine::Vector3 direction = transform().forward();
    if (killer && killer->fpsController) {
        const engine::Vector3 toKiller =
            killer->fpsController->transform().position() - transform().position();
        const float length = glm::length(toKiller);
        // A killer within 1e-5 units gives no usable direction, so a zero vector is used: the
        // camera sits at the local origin and keeps its rotation.
        direction = length > 1e-5f ? toKiller / length : engine::Vector3(0.0f);
    }
    if (!Camera) return;
    engine::Transform& camera = Camera->transform();
    camera.SetLocalPosition(direction * -currentDistance);
    if (glm::length(direction) > 0.0f) camera.SetRotation(engine::LookRotation(direction));
}
