/*
 * In Update, an indicator with a target projects the target through the local player's camera,
 * GoalX turns that into a goal on the screen's width, and the indicator moves part of the way
 * there. Without a target or a camera it stays where it is.
 */
#include "game/ui/hud/BaseIndicatorUI.hpp"

#include <algorithm>

#include "engine/render/Camera.hpp"
#include "engine/render/Screen.hpp"
#include "game/player/Player.hpp"

namespace Torvane::UI {
namespace {

engine::Camera* LocalPlayerCamera() {
    Player* player = Player::Instance();
    if (!player || !player->cameraControll) return nullptr;
    return player->cameraControll->mainCamera.get();
}

}  // namespace

void BaseIndicatorUI::SetIsActive(bool active) {
    isActive = active;
    gameObject().SetActive(active);
}

float BaseIndicatorUI::GoalX(const engine::Vector3& screen, float screenWidth) {
    const float margin = screenWidth * kEdgeMargin;
    const float x = std::clamp(screen.x, margin, screenWidth - margin);
    if (screen.z >= 0.0f) return x;
    // A negative depth, behind the camera, picks the edge opposite the projected half: at width
    // 1000, x 700 gives 100 and x 300 gives 900.
    return x > screenWidth * 0.5f ? margin : screenWidth - margin;
}

void BaseIndicatorUI::Update() {
    if (!target) return;
    const engine::Camera* camera = LocalPlayerCamera();
    if (!camera) return;
    const engine::Vector3 screen = camera->WorldToScreenPoint(target->position());
    const float goal = GoalX(screen, static_cast<float>(engine::Screen::width()));
    engine::Vector3 position = transform().position();
    // The share ignores frame time: from 100 towards 900 the steps land on 700, then 850.
    position.x += (goal - position.x) * kFollowShare;
    transform().SetPosition(position);
}

}  // namespace Torvane::UI
