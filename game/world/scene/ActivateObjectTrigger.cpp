/*
 * Activates a list of scene objects when a collider tagged "Player" enters; leaving switches
 * nothing off, and empty references are skipped.
 */
#include "game/world/scene/ActivateObjectTrigger.hpp"

#include "engine/physics/Collider.hpp"

void ActivateObjectTrigger::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    for (const auto& object : objectToActivate)
        if (object) object->SetActive(true);
}
