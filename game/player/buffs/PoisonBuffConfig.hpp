#pragma once

#include <string>
#include <utility>

#include "engine/core/Object.hpp"

// The tuning of one poison: seconds added per dose, flat damage per tick (hundredths of full health
// on a player, hit points on a creature) and seconds between ticks.
class PoisonBuffConfig : public engine::Object {
public:
    explicit PoisonBuffConfig(std::string name = "PoisonBuffConfig") : engine::Object(std::move(name)) {}

    float duration = 0.0f;
    float damage = 0.0f;
    float tickTime = 1.0f;
};
