#pragma once

#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "game/weapons/HeldTool.hpp"

// The hook on a rope, as far as the player's root and pausing and resuming play handle it.
class Hook final : public HeldTool {
public:
    bool inHand = true;
    bool death = false;
    bool isInitialized = false;
    bool isDurable = false;               // the strong hook is in hand
    engine::Ref<engine::Transform> hand;  // the parent of the hook while it is not thrown
    bool ropeInRightHand = true;

    using HeldTool::OnActivate;
    // Takes the plain or the strong hook into the hand; the arms switch to its pose.
    void OnActivate(bool durable);
    // Brings a thrown hook back to the hand.
    void PickupHook(bool /*damagedHook*/) { inHand = true; }
    // Which hand holds the rope.
    void SetHandL() { ropeInRightHand = false; }
    void SetHandR() { ropeInRightHand = true; }
    // Back in the hand, at rest.
    void ResetHook() {
        inHand = true;
        death = false;
    }
};
