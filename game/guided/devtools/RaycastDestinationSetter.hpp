#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/math/Ray.hpp"

class DirectedAgent;

// A left click sends `directedAgent` to where the parent camera's ray through the mouse hits.
class RaycastDestinationSetter : public engine::Behaviour {
public:
    static constexpr float kReach = 10000.0f;

    engine::Ref<DirectedAgent> directedAgent;

    // False when the ray hits nothing within reach.
    bool SendAlong(const engine::Ray& ray);

protected:
    void Update() override;
};
