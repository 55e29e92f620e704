#pragma once

#include "engine/core/Component.hpp"

// A thorny object: each entry of a player into its zone is one thorn hit.
class Thorns : public engine::Behaviour {
public:
    void OnTriggerEnter(engine::Collider& other) override;
};
