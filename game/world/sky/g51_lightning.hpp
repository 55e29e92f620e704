#pragma once

#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/effects/LineRenderer.hpp"
#include "engine/effects/ParticleSystem.hpp"
#include "engine/math/Vector.hpp"
#include "engine/tasks/Routine.hpp"

// The lightning bolt: a jagged line that flickers a few times when its object is enabled, with a
// cloud puff above and an impact burst at its origin.
class g51_lightning : public engine::Behaviour {
public:
    engine::Ref<engine::LineRenderer> line;
    engine::Ref<engine::ParticleSystem> cloudQuad;
    engine::Ref<engine::ParticleSystem> ImPatParticle;
    engine::Ref<engine::SceneObject> light;
    engine::Vector2 hsegment{0.5f, 1.0f};
    float smoothFactor = 0.5f;
    float noizeForce = 0.0f;
    engine::Vector2 countInApear{5.0f, 5.0f};
    float framerate = 0.025f;
    float cloudQuadHeight = 0.0f;

    // Flickers anew.
    void Play();
    // A fresh jag over `count` points in the line's own space, from the origin upwards.
    std::vector<engine::Vector3> Trajectory(int32_t count) const;

protected:
    void OnEnable() override;

private:
    engine::Routine Flicker(int32_t count);
    void ShowBolt(bool shown);
};
