/*
 * Moves the element towards its target's screen point after the frame's updates. An exception is
 * logged and the next frame tries again.
 */
#include "game/monetization/speedup/ui_OnScreenIndicator.hpp"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/Log.hpp"
#include "engine/render/Camera.hpp"
#include "game/player/Player.hpp"

void ui_OnScreenIndicator::LateUpdate() {
    try {
        UpdatePosition();
    } catch (const std::exception& failure) {
        engine::LogError(std::string("The on-screen indicator could not follow its target: ") +
                         failure.what());
    }
}

void ui_OnScreenIndicator::UpdatePosition() {
    const Player* player = Player::Instance();
    if (!target || !player || !player->cameraControll || !player->cameraControll->mainCamera) return;
    engine::Transform& element = rectTransform ? rectTransform->transform() : transform();
    const engine::Vector3 screen = player->cameraControll->mainCamera->WorldToScreenPoint(target->position());
    const float depth = screen.z + offset.z;
    // The offset counts too: a target 2 in front with `offset.z` of -3 has depth -1 and is hidden.
    if (depth < 0.0f) {
        element.SetPosition({kOffScreen, kOffScreen, kOffScreen});
        return;
    }
    const engine::Vector3 goal{screen.x + offset.x, screen.y + offset.y, depth};
    const engine::Vector3 from = element.position();
    // The share of the way covered per frame: at 0.75, a gap of 100 shrinks to 25, then 6.25. The
    // clamp prevents overshooting.
    const float t = std::clamp(smooth, 0.0f, 1.0f);
    element.SetPosition(from + (goal - from) * t);
}
