#pragma once

#include <optional>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "engine/effects/ParticleSystem.hpp"

// Sets the reach of the wood impact effect: the end piece sits `radius` ahead and the burst's
// shape has that radius.
class WoodImpactDistance : public engine::Behaviour {
public:
    float radius = 0.0f;
    engine::Ref<engine::Transform> cocretTr;
    engine::Ref<engine::ParticleSystem> radiusPs;

    void SetRadius(float r);

protected:
    void LateUpdate() override;

private:
    void Refresh();

    std::optional<float> applied_;
};
