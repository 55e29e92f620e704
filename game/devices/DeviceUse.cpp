/*
 * Small helpers for one use of a device: the prompt, the spent press and the gesture that starts
 * the action.
 */
#include "game/devices/DeviceUse.hpp"

#include "engine/core/SceneObject.hpp"
#include "game/player/ArmsAnimator.hpp"
#include "game/player/Interactions.hpp"
#include "game/player/Player.hpp"
#include "game/ui/BaseUIManager.hpp"

namespace device_use {

void ShowInteractButton(bool shown) {
    BaseUIManager* ui = BaseUIManager::Instance();
    if (ui && ui->buttonInteract) ui->buttonInteract->SetActive(shown);
}

void MarkActionFrame(Player& player) {
    if (player.Interactions) player.Interactions->doActionFrame = true;
}

// One branch moves `start` into the gesture and the other calls it, so it is handed on exactly
// once.
void PlaceGesture(Player& player, std::function<void()> start) {
    if (player.armsAnimator)
        player.armsAnimator->PlaceAnimation(std::move(start), [] {});
    else
        start();
}

}  // namespace device_use
