/*
 * Builds the line and sphere from the current positions at each call, and gives an empty set
 * without a target.
 */
#include "game/guided/devtools/RotationEaseTest.hpp"

#include "engine/core/Transform.hpp"

EditorGizmos RotationEaseTest::Gizmos() const {
    EditorGizmos gizmos;
    if (!target) return gizmos;
    const engine::Vector3 at = target->position();
    gizmos.lines.push_back({transform().position(), at, engine::color::blue});
    gizmos.spheres.push_back({at, kTargetRadius, engine::color::red, false});
    return gizmos;
}
