/*
 * Passes trigger contacts on to a receiver that is either set directly or found by walking up the
 * parents.
 */
#include "game/utils/physics/z_OnTriggerTransmitter.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"

void z_OnTriggerTransmitter::SetTarget(engine::Component& component) {
    // A component that is no receiver clears both fields, so an earlier target is dropped. They
    // change together because LiveTarget judges the raw pointer by the component reference.
    target = dynamic_cast<i_TriggerReceiver*>(&component);
    targetComponent = target ? &component : nullptr;
}

void z_OnTriggerTransmitter::Reset() {
    if (LiveTarget()) return;
    for (engine::Transform* at = &transform(); at != nullptr; at = at->parent()) {
        for (engine::Component* component : at->gameObject().GetComponents<engine::Component>()) {
            if (dynamic_cast<i_TriggerReceiver*>(component)) {
                SetTarget(*component);
                return;
            }
        }
    }
}

void z_OnTriggerTransmitter::OnTriggerEnter(engine::Collider& other) {
    if (i_TriggerReceiver* receiver = LiveTarget()) receiver->OnTriggerEnter(other);
}

void z_OnTriggerTransmitter::OnTriggerExit(engine::Collider& other) {
    if (i_TriggerReceiver* receiver = LiveTarget()) receiver->OnTriggerExit(other);
}
