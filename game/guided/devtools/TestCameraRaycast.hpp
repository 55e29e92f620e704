#pragma once

#include <cstddef>

#include "engine/core/Component.hpp"
#include "game/guided/devtools/EditorGizmos.hpp"

namespace _Test {

// Editor view: a wire sphere of its reach and a line to each collider on the layer "BuildTrigger"
// within it.
class TestCameraRaycast : public engine::Behaviour {
public:
    static constexpr float kRadius = 8.0f;
    static constexpr size_t kMaxColliders = 100;

    EditorGizmos Gizmos() const;
};

}  // namespace _Test
