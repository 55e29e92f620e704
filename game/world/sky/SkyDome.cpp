/*
 * Copies the player's x and z but fixes the height, so the dome ignores vertical movement.
 */
#include "game/world/sky/SkyDome.hpp"

#include "game/player/Player.hpp"

void SkyDome::Update() {
    const Player* player = Player::Instance();
    if (!player || !player->fpsController) return;
    const engine::Vector3 at = player->fpsController->transform().position();
    transform().SetPosition(engine::Vector3{at.x, _yOffset, at.z});
}
