#pragma once

#include "engine/core/Object.hpp"

// The hook's tuning; one asset for the normal hook, one for the durable one.
class HookConfiguration : public engine::Object {
public:
    using engine::Object::Object;

    float swingForceSpeedIncr = 10.0f;  // force gained per second of swinging
    float grabForce = 4.0f;             // impulse on the rope's hand end per pull
    float grabForceItem = 2.0f;         // speed at which a caught floating object is pulled in
};
