/*
 * Starts the controller's climb when a collider tagged Dovo is entered, unless the player is
 * flying or already on it.
 */
#include "game/player/movement/PlayerJumperFloor.hpp"

#include "engine/physics/Collider.hpp"
#include "game/player/FirstPersonController.hpp"

void PlayerJumperFloor::OnTriggerEnter(engine::Collider& other) {
    if (!_firstPersonController || !other.CompareTag("Dovo")) return;
    if (_firstPersonController->IsFlyMode() || _firstPersonController->onDovo) return;
    _firstPersonController->ClimbToDovo();
}
