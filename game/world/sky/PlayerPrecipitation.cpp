/*
 * Finds the precipitation component through the current local player on each call, caching
 * nothing.
 */
#include "game/world/sky/PlayerPrecipitation.hpp"

#include "game/player/Player.hpp"

PlayerPrecipitation* PlayerPrecipitation::OfLocalPlayer() {
    Player* player = Player::Instance();
    return player ? player->GetComponent<PlayerPrecipitation>() : nullptr;
}
