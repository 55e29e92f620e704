#pragma once

#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"

namespace engine {
class BoxCollider;
class Collider;
}  // namespace engine

// Editor view: what the box of a placement preview overlaps among the build-blocking pieces.
class PhantomDrawerGizmos : public engine::Behaviour {
public:
    // Looked up on the object when not set.
    engine::Ref<engine::BoxCollider> boxCollider;
    std::vector<engine::Ref<engine::Collider>> colliders;

    // Refills `colliders` from the overlap test of the box against the build-blocker layers.
    void CollectOverlaps();
};
