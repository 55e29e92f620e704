/*
 * Gathers the colliders around the object into a fixed buffer and turns the result into shapes to
 * draw, without changing the scene.
 */
#include "game/guided/devtools/TestCameraRaycast.hpp"

#include <array>

#include "engine/core/Transform.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/LayerMask.hpp"
#include "engine/physics/Physics.hpp"

namespace _Test {

EditorGizmos TestCameraRaycast::Gizmos() const {
    const engine::Vector3 centre = transform().position();
    EditorGizmos gizmos;
    gizmos.spheres.push_back({centre, kRadius, engine::color::white, true});
    std::array<engine::Collider*, kMaxColliders> found{};
    // The count tells how many buffer slots were filled; the loop must stop there because the
    // remaining slots are still null.
    const int count = engine::Physics::OverlapSphereNonAlloc(centre, kRadius, found,
                                                             engine::LayerMask::GetMask({"BuildTrigger"}));
    for (int i = 0; i < count; ++i)
        gizmos.lines.push_back(
            {centre, found[static_cast<size_t>(i)]->transform().position(), engine::color::white});
    return gizmos;
}

}  // namespace _Test
