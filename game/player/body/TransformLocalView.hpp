#pragma once

#include <string>

#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/Quaternion.hpp"
#include "engine/math/Vector.hpp"

// A transform's parent and its local values under that parent.
struct TransformLocalView {
    engine::Ref<engine::Transform> Parent;
    engine::Vector3 Position{0.0f};
    engine::Quaternion Rotation{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Vector3 Scale{1.0f};

    static TransformLocalView From(const engine::Transform& transform);
    // Puts the transform back under the parent with the recorded local values.
    void ApplyTo(engine::Transform& transform) const;
    std::string ToString() const;
};
