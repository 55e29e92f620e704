#pragma once

#include "engine/math/Vector.hpp"

namespace engine {

class Transform;

// Where a sound or a listener is and which way it faces.
struct Attributes3D {
    Vector3 position{0.0f, 0.0f, 0.0f};
    Vector3 velocity{0.0f, 0.0f, 0.0f};
    Vector3 forward{0.0f, 0.0f, 1.0f};
    Vector3 up{0.0f, 1.0f, 0.0f};
};

Attributes3D To3DAttributes(const Vector3& position);
Attributes3D To3DAttributes(const Transform& transform);

}  // namespace engine
