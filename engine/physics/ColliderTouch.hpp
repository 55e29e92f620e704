#pragma once

#include <vector>

#include "engine/physics/Shape.hpp"

namespace engine {

class Collider;

// Two colliders found touching in a physics step; `a` is the one registered first.
struct ColliderTouch {
    Collider* a = nullptr;
    Collider* b = nullptr;
    bool trigger = false;
    std::vector<geometry::ContactData> contacts;  // normals from b towards a
    Vector3 impulseOnA{0.0f};
};

}  // namespace engine
