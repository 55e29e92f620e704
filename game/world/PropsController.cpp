#include "game/world/PropsController.hpp"

#include "game/player/Player.hpp"

void PropsController::Init() {
    if (Player::Instance()) started = true;
}

void PropsController::LoadGameConfig(const GameConfig& newOptions, bool newGame) {
    options = newOptions;
    if (newGame) Init();
}
