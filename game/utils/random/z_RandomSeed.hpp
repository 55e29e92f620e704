#pragma once

#include <cstdint>

#include "engine/core/Component.hpp"

// Seeds the app's shared generator when created: with `seed`, or, when it is 0, with a drawn seed
// that is then kept in `seed`.
class z_RandomSeed : public engine::Behaviour {
public:
    int32_t seed = 0;

protected:
    void Awake() override;
};
