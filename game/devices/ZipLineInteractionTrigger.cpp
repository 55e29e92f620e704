#include "game/devices/ZipLineInteractionTrigger.hpp"

#include "game/player/FirstPersonController.hpp"
#include "game/player/Player.hpp"

void ZipLineInteractionTrigger::DetachPlayer(Player& player) {
    if (ridingPlayer.get() == &player) ridingPlayer = nullptr;
    if (player.fpsController) player.fpsController->SetIsZipping(false);
}
