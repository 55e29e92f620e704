/*
 * Follows the player's x and z, cut to whole units toward zero: 12.7 becomes 12 and -3.4 becomes
 * -3.
 */
#include "game/world/water/WaterMover.hpp"

#include <cmath>

#include "game/player/Player.hpp"

void WaterMover::Update() {
    const Player* player = Player::Instance();
    if (!player || !player->fpsController) return;
    const engine::Vector3 at = player->fpsController->transform().position();
    transform().SetPosition(engine::Vector3{std::trunc(at.x), transform().position().y, std::trunc(at.z)});
}
