/*
 * Asks the physics engine whether the space at an object's transform is free, as a box, a sphere
 * or a ray; each shape's IsFree is the negation of a hit query.
 */
#include "game/utils/physics/z_PhysicsCheckers.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/Physics.hpp"
#include "game/utils/extensions/z_CommonExtension.hpp"

void z_BasePhysicsChecker::Test() {
    engine::LogInfo(std::string("Collided ") + (IsFree() ? "False" : "True"), this);
}

engine::Vector3 z_BoxPhysicsChecker::HalfExtents() const {
    // The scale is the box's full size: a scale of (2, 1, 4) gives half extents of (1, 0.5, 2).
    return transform().lossyScale() * 0.5f;
}

bool z_BoxPhysicsChecker::IsFree() const {
    return !engine::Physics::CheckBox(transform().position(), HalfExtents(), transform().rotation(),
                                      layerMask, triggerInteraction);
}

void z_BoxPhysicsChecker::Test() {
    z_BasePhysicsChecker::Test();
    // CheckBox answers only yes or no, so a second query with the same box collects the colliders
    // to log.
    testResult = engine::Physics::OverlapBox(transform().position(), HalfExtents(), transform().rotation(),
                                             layerMask, triggerInteraction);
    z_CommonExtension::DebugLog(testResult);
}

bool z_SpherePhysicsChecker::IsFree() const {
    return !engine::Physics::CheckSphere(transform().position(), radius, layerMask, triggerInteraction);
}

bool z_SpherePhysicsChecker::CheckCollision(engine::Collider*& collider) const {
    const std::vector<engine::Collider*> found =
        engine::Physics::OverlapSphere(transform().position(), radius, layerMask, triggerInteraction);
    // The first collider in the list is taken, which need not be the nearest; the output is null
    // when nothing overlaps.
    collider = found.empty() ? nullptr : found.front();
    return collider != nullptr;
}

bool z_RaycastPhysicsChecker::IsFree() const {
    return !engine::Physics::Raycast(transform().position(), transform().forward(), distance, layerMask,
                                     triggerInteraction);
}
