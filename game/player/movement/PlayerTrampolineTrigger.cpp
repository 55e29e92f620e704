/*
 * Passes contact with colliders tagged Trampoline on to the controller, which is told of each
 * enter and each exit; other colliders are ignored.
 */
#include "game/player/movement/PlayerTrampolineTrigger.hpp"

#include "engine/physics/Collider.hpp"
#include "game/player/FirstPersonController.hpp"

void PlayerTrampolineTrigger::OnTriggerEnter(engine::Collider& other) {
    if (_firstPersonController && other.CompareTag("Trampoline"))
        _firstPersonController->OnEnterTrampolineZone();
}

void PlayerTrampolineTrigger::OnTriggerExit(engine::Collider& other) {
    if (_firstPersonController && other.CompareTag("Trampoline"))
        _firstPersonController->OnExitTrampolineZone();
}
