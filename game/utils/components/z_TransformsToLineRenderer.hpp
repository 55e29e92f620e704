#pragma once

#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Transform.hpp"
#include "engine/effects/LineRenderer.hpp"

// Every frame the line's points become the world positions of `transforms`, in order; the line's
// point count stays as it is.
class z_TransformsToLineRenderer : public engine::Behaviour {
public:
    engine::Ref<engine::LineRenderer> lineRenderer;
    std::vector<engine::Ref<engine::Transform>> transforms;

protected:
    void Update() override;
};
