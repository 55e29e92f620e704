#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "game/guided/devtools/EditorGizmos.hpp"

namespace engine {
class Transform;
}

// Editor view: a blue line to its target and a small red sphere on it. Nothing reads the mode.
class RotationEaseTest : public engine::Behaviour {
public:
    enum class Mode { None, Quaternion, Euler };

    static constexpr float kTargetRadius = 0.2f;

    engine::Ref<engine::Transform> target;
    Mode mode = Mode::None;

    EditorGizmos Gizmos() const;
};
