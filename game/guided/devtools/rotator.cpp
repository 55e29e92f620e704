/*
 * Turns by the angle still missing, not to an absolute one.
 */
#include "game/guided/devtools/rotator.hpp"

#include <cmath>

#include "engine/core/Transform.hpp"
#include "engine/math/Quaternion.hpp"

void rotator::Update() {
    if (!cork) return;
    engine::Transform& self = transform();
    const engine::Vector3 local = self.InverseTransformPoint(cork->position());
    // Measured in the object's own space: a cork at local (0, 1) gives 90 degrees, one at (1, 0)
    // gives 0.
    const float degrees = glm::degrees(std::atan2(local.y, local.x));
    self.Rotate({0.0f, 0.0f, degrees});
    self.Rotate({0.0f, 0.0f, kOffsetDegrees}, false);
}
