/*
 * Places the sprite relative to the camera and then tests the line of sight to it. The renderer
 * callbacks set _isVisible, which gates both steps, so an unseen sun costs no raycast and its
 * flares keep their last state.
 */
#include "game/world/sky/Sun.hpp"

#include <array>

#include <glm/geometric.hpp>

#include "engine/math/Ray.hpp"
#include "engine/physics/Physics.hpp"
#include "game/player/Player.hpp"

namespace {

constexpr size_t kHitBuffer = 99;
const engine::Vector3 kOffset{0.0f, 10.0f, 0.0f};

}  // namespace

void Sun::Update() {
    // The frame that finds the camera only sets things up; placement starts with the next one.
    // directionalLight has to be assigned by then, since light_ is taken only here.
    if (!camera_) {
        const Player* player = Player::Instance();
        if (!player || !player->cameraControll || !player->cameraControll->mainCamera) return;
        camera_ = player->cameraControll->mainCamera;
        if (directionalLight) light_ = &directionalLight->transform();
        offset = kOffset;
        return;
    }
    if (!_isVisible || !light_) return;
    const engine::Transform& view = camera_->transform();
    transform().SetEulerAngles(view.eulerAngles());
    transform().SetPosition(view.position() - light_->forward() * kDistance - offset);
    UpdateFlares(view.position());
}

void Sun::UpdateFlares(const engine::Vector3& from) {
    const engine::Vector3 towards = transform().position() - from;
    const float distance = glm::length(towards);
    int hits = 0;
    if (distance > 0.0f) {
        // The back-face setting is global to physics, so it is saved and put back after the ray.
        const bool backFaces = engine::Physics::queriesHitBackfaces();
        engine::Physics::SetQueriesHitBackfaces(false);
        std::array<engine::RaycastHit, kHitBuffer> buffer{};
        // The ray ends at the sprite, so nothing beyond it counts. Only zero or non-zero hits
        // matter.
        hits = engine::Physics::RaycastNonAlloc(engine::Ray(from, towards / distance), buffer, distance,
                                                obstacleMask);
        engine::Physics::SetQueriesHitBackfaces(backFaces);
    }
    for (const engine::Ref<engine::SceneObject>& flare : flares)
        if (flare) flare->SetActive(hits == 0);
}
