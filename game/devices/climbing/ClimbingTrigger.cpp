/*
 * Switches climbing on and off for players as they enter and leave the zone, and keeps a list of
 * those inside so that removing the ladder can release them all.
 */
#include "game/devices/climbing/ClimbingTrigger.hpp"

#include <algorithm>

#include "engine/core/SceneObject.hpp"
#include "engine/physics/Collider.hpp"
#include "game/player/FirstPersonController.hpp"

namespace {

// Colliders without the Player tag, or with no controller above them, are ignored.
FirstPersonController* ControllerOf(engine::Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return nullptr;
    return other.GetComponentInParent<FirstPersonController>();
}

}  // namespace

void ClimbingTrigger::UpdatePlayersClimbing(bool value) {
    for (const engine::Ref<FirstPersonController>& controller : playersOnLadder)
        if (controller) controller->SetClimbing(value);
}

void ClimbingTrigger::OnRemoveLadder() {
    // Must run before the clear, since it walks the list to find whom to release.
    UpdatePlayersClimbing(false);
    playersOnLadder.clear();
}

void ClimbingTrigger::OnTriggerEnter(engine::Collider& other) {
    FirstPersonController* controller = ControllerOf(other);
    if (!controller) return;
    const engine::Ref<FirstPersonController> entry(controller);
    // A repeated enter event adds no second entry.
    if (std::find(playersOnLadder.begin(), playersOnLadder.end(), entry) == playersOnLadder.end())
        playersOnLadder.push_back(entry);
    controller->SetClimbing(true);
}

void ClimbingTrigger::OnTriggerExit(engine::Collider& other) {
    FirstPersonController* controller = ControllerOf(other);
    if (!controller) return;
    std::erase(playersOnLadder, engine::Ref<FirstPersonController>(controller));
    controller->SetClimbing(false);
}
