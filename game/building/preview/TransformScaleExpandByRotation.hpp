#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/math/Vector.hpp"

namespace engine {
class Transform;
}

namespace Torvane::Building {

// An empty record kept beside the expander.
struct TransfomScaleData {};

struct ScaleByRotation {
    float yRotation = 0.0f;  // degrees
    engine::Vector3 scale{1.0f};
};

// Stretches a piece's models by the direction the piece faces.
class TransformScaleExpandByRotation : public engine::Behaviour {
public:
    static constexpr float EPS = 5.0f;  // degrees

    std::vector<engine::Ref<engine::Transform>> _transforms;
    std::vector<ScaleByRotation> _scaleByRotations;

    // The entry for the rotation's y gives its scale to every transform; no entry, no change.
    void UpdateScaleModel(const engine::Vector3& rotation);
    // The first entry within EPS of y, else the first entry; none without entries.
    std::optional<ScaleByRotation> GetScaleByRotation(float y) const;
    void SetScale(const engine::Vector3& scale);
    void SetTransfroms(std::vector<engine::Ref<engine::Transform>> transforms) {
        _transforms = std::move(transforms);
    }
};

}  // namespace Torvane::Building
