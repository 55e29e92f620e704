#pragma once

#include <cstddef>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "game/guided/devtools/EditorGizmos.hpp"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

// Editor view: a line to the shark, green while its camera sees it, red otherwise.
class TestSeeShark : public engine::Behaviour {
public:
    static constexpr float kSightDistance = 50.0f;
    static constexpr size_t kMaxHits = 10;

    engine::Ref<engine::Transform> sharkTransform;
    // Looked up on the object when not set.
    engine::Ref<engine::Camera> camera;

    // The shark is inside the camera's viewport and no build blocker stands between them within
    // sight.
    bool IsSeeShark();
    EditorGizmos Gizmos();
};
