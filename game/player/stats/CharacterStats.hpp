#pragma once

#include "engine/core/Component.hpp"

// The player's vital statistics, as far as the root's death check reads them.
class CharacterStats : public engine::Behaviour {
public:
    float health = 100.0f;

    bool IsDead() const { return health <= 0.0f; }
};
