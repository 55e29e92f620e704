#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"

// The floating body of a pickable in the water: caught and pulled in by a hook, taken once it has
// reached the raft.
class WaterFloating : public engine::Behaviour {
public:
    bool isHooked = false;
    bool reachedDovo = false;

    // The flying hook touched this object.
    void OnHooked() {}
    // The hook's owner starts or stops pulling this object in.
    void SetPullingState(bool /*pulling*/) {}
    // Lets the hook go on every peer; the instigator's hook is recalled, worn when `damagedHook`.
    void UnHook(bool /*damagedHook*/) {}
};

// A collider on a floating object that the flying hook can catch.
class HookableTrigger : public engine::Behaviour {
public:
    engine::Ref<WaterFloating> waterFloating;

    void OnHooked() {
        if (waterFloating) waterFloating->OnHooked();
    }
};
