#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "game/guided/devtools/EditorGizmos.hpp"

namespace engine {
class Collider;
}

// Editor view: its collider's bounds as a blue wire box.
class UtilsBoundsVisualizer : public engine::Behaviour {
public:
    // Looked up on the object when not set.
    engine::Ref<engine::Collider> collider;

    EditorGizmos Gizmos();
};
