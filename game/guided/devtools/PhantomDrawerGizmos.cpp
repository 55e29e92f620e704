/*
 * Tests the preview's box, as placed in the world, against the build-blocking layers and keeps
 * what it hits.
 */
#include "game/guided/devtools/PhantomDrawerGizmos.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/Colliders.hpp"
#include "engine/physics/Physics.hpp"
#include "game/utils/components/LayerManager.hpp"

void PhantomDrawerGizmos::CollectOverlaps() {
    if (!boxCollider) boxCollider = GetComponent<engine::BoxCollider>();
    // Cleared before the checks, so a missing box or layer manager leaves an empty list, not old
    // results.
    colliders.clear();
    const LayerManager* layers = LayerManager::Instance();
    if (!boxCollider || !layers) return;
    const engine::Transform& self = transform();
    const engine::Vector3 centre = self.TransformPoint(boxCollider->center());
    // OverlapBox takes half extents: a size of 2 at world scale 3 gives 3.
    const engine::Vector3 halfSize = boxCollider->size() * 0.5f * self.lossyScale();
    for (engine::Collider* found :
         engine::Physics::OverlapBox(centre, halfSize, self.rotation(), layers->buildBlockerLayerMask))
        colliders.emplace_back(found);
}
