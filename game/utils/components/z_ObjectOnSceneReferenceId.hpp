#pragma once

#include <cstdint>

#include "engine/core/Component.hpp"

// The stable id of its object for scene object references; 0 means none yet.
class z_ObjectOnSceneReferenceId : public engine::Behaviour {
public:
    // The editor's add or reset: an unset id becomes this component's instance id. Throws
    // NotImplementedError when another marker on an active object already has that id.
    void Reset();

    int32_t id = 0;
};
