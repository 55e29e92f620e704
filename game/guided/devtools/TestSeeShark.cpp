/*
 * Decides visibility in two stages, the cheap viewport test first and the physics ray only for a
 * shark that passes it, and colours a line by the answer.
 */
#include "game/guided/devtools/TestSeeShark.hpp"

#include <array>

#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/render/Camera.hpp"
#include "game/utils/components/LayerManager.hpp"

bool TestSeeShark::IsSeeShark() {
    if (!camera) camera = GetComponent<engine::Camera>();
    const LayerManager* layers = LayerManager::Instance();
    // A missing camera, shark or layer manager counts as not seen.
    if (!camera || !sharkTransform || !layers) return false;
    const engine::Vector3 shark = sharkTransform->position();
    const engine::Vector3 viewport = camera->WorldToViewportPoint(shark);
    // The depth z has to be tested too, since a point behind the camera can still project to x and
    // y within 0 to 1.
    if (viewport.z <= 0.0f || viewport.x < 0.0f || viewport.x > 1.0f || viewport.y < 0.0f ||
        viewport.y > 1.0f)
        return false;
    const engine::Vector3 eye = camera->transform().position();
    std::array<engine::RaycastHit, kMaxHits> hits{};
    const engine::Ray toShark(eye, glm::normalize(shark - eye));
    // Just the number of hits matters; the hit data is not read.
    return engine::Physics::RaycastNonAlloc(toShark, hits, kSightDistance, layers->buildBlockerLayerMask) ==
           0;
}

EditorGizmos TestSeeShark::Gizmos() {
    EditorGizmos gizmos;
    if (!sharkTransform) return gizmos;
    gizmos.lines.push_back({transform().position(), sharkTransform->position(),
                            IsSeeShark() ? engine::color::green : engine::color::red});
    return gizmos;
}
