/*
 * Places the splashes `offset` units ahead of the camera each frame, once a player and camera
 * exist.
 */
#include "game/world/sky/RainSplashPositioner.hpp"

#include <glm/geometric.hpp>

#include "engine/core/Transform.hpp"
#include "game/player/Player.hpp"

void RainSplashPositioner::Update() {
    const Player* player = Player::Instance();
    if (!player) return;
    // Retried each frame until a camera turns up, then kept.
    if (!camera_ && player->cameraControll) camera_ = player->cameraControll->mainCamera;
    if (!camera_) return;
    const engine::Transform& view = camera_->transform();
    engine::Vector3 ahead = view.forward();
    ahead.y = 0.0f;
    // Looking straight up or down leaves no horizontal direction to normalize, so the splashes sit
    // at the camera's x and z.
    ahead = glm::length(ahead) < 0.00001f ? engine::Vector3{0.0f} : glm::normalize(ahead);
    const engine::Vector3 at = view.position() + ahead * offset;
    transform().SetPosition(engine::Vector3{at.x, transform().position().y, at.z});
}
