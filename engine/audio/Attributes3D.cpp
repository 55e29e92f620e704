/*
 * Fills the attributes from a bare point, which keeps the default facing, or from a transform,
 * which also gives forward and up; velocity stays zero.
 */
#include "engine/audio/Attributes3D.hpp"

#include "engine/core/Transform.hpp"

namespace engine {

Attributes3D To3DAttributes(const Vector3& position) {
    Attributes3D attributes;
    attributes.position = position;
    return attributes;
}

Attributes3D To3DAttributes(const Transform& transform) {
    Attributes3D attributes;
    attributes.position = transform.position();
    attributes.forward = transform.forward();
    attributes.up = transform.up();
    return attributes;
}

}  // namespace engine
