#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"

// Marks an area with the lift it belongs to; nothing reads it yet.
class LiftPlayerTrigger : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> liftRef;
};
