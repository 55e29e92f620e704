#pragma once

#include "engine/core/Component.hpp"

// The floating body of a pickable in the water, as far as taking it is concerned: a hooked body
// that has reached the raft is taken on the held action.
class WaterFloating : public engine::Behaviour {
public:
    bool isHooked = false;
    bool reachedDovo = false;
};
