#pragma once

#include "engine/core/Component.hpp"

// The hook on a rope, as far as pausing and resuming play handle it.
class Hook : public engine::Behaviour {
public:
    bool inHand = true;
    bool death = false;
    bool isInitialized = false;

    // Brings a thrown hook back to the hand.
    void PickupHook(bool /*damagedHook*/) { inHand = true; }
    // Back in the hand, at rest.
    void ResetHook() {
        inHand = true;
        death = false;
    }
};
