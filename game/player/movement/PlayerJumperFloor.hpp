#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"

class FirstPersonController;

// Climbing out of the water: touching the raft from the sea puts the player on it.
class PlayerJumperFloor : public engine::Behaviour {
public:
    engine::Ref<FirstPersonController> _firstPersonController;

protected:
    void OnTriggerEnter(engine::Collider& other) override;
};
