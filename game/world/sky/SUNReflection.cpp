/*
 * Projects the sun's mirror point onto the plane y = 0 and publishes it as two global shader
 * vectors. Until a camera is found, Update looks for one through the player and then keeps the
 * reference.
 */
#include "game/world/sky/SUNReflection.hpp"

#include <glm/geometric.hpp>

#include "engine/render/Shader.hpp"
#include "game/player/Player.hpp"

void SUNReflection::Update() {
    if (!camera_)
        if (const Player* player = Player::Instance())
            if (player->cameraControll) camera_ = player->cameraControll->mainCamera;
    if (!camera_ || !sunTransform) return;
    const engine::Transform& view = camera_->transform();
    const engine::Vector3 c = view.position();
    const engine::Vector3 towards = sunTransform->position() - c;
    if (glm::length(towards) <= 0.0f) return;
    const engine::Vector3 d = glm::normalize(towards);
    transform().SetPosition(c + view.forward());
    if (d.y == 0.0f) return;  // a sun on the horizon has no mirror point
    // Follows the mirrored sun ray down to y = 0. From height 2 with d = (0.6, 0.8, 0), the point
    // lies 2 * 0.6 / 0.8 = 1.5 units along x from the camera.
    const engine::Vector3 mirror{c.x + c.y * d.x / d.y, 0.0f, c.z + c.y * d.z / d.y};
    engine::Shader::SetGlobalVector("_ReflectionPosition", engine::Vector4{mirror.x, 0.0f, mirror.z, 1.0f});
    const engine::Vector3 right = view.right();
    // The w component carries the ground distance from the camera to the mirror point.
    engine::Shader::SetGlobalVector(
        "_CameraRight",
        engine::Vector4{right.x, right.y, right.z, glm::length(engine::Vector3{c.x, 0.0f, c.z} - mirror)});
}
