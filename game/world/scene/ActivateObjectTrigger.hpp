#pragma once

#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"

// Switches its objects on when the player walks into the trigger.
class ActivateObjectTrigger : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::SceneObject>> objectToActivate;

    void OnTriggerEnter(engine::Collider& other) override;
};
