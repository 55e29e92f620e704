#pragma once

#include "engine/core/Component.hpp"

// The player's vital statistics, as far as the root's death check and the movement read them.
class CharacterStats : public engine::Behaviour {
public:
    float health = 100.0f;

    bool IsDead() const { return health <= 0.0f; }
    // Stamina comes with the statistics; until then it always allows a sprint.
    bool CanSprinting() const { return true; }
};
