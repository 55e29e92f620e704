#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"

class FirstPersonController;

// The player's feet: trampolines they touch start and end the bounce zone.
class PlayerTrampolineTrigger : public engine::Behaviour {
public:
    engine::Ref<FirstPersonController> _firstPersonController;

protected:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};
