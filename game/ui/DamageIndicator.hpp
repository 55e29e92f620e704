#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/SceneObject.hpp"

// The full-screen damage overlay.
class DamageIndicator : public engine::Behaviour {
public:
    void SetActiveAll(bool active) { gameObject().SetActive(active); }

    // The blood or the poison overlay shown and faded in, until `Safeness` fades it out.
    bool hurt = false;
    bool hurtPoisoned = false;
    void Hurtness(bool poisoned) {
        hurt = true;
        hurtPoisoned = poisoned;
    }
    void Safeness() { hurt = false; }
    // The overlay animation's "poison" trigger.
    void SetPoisonTick();
};
