/*
 * Decides what an AI can see and moves points onto the navigation mesh. The WithinSight that takes
 * a layer mask gathers nearby colliders and passes their objects to the single-target WithinSight,
 * which checks distance and angle before it pays for the line cast in LineOfSight. The smallest
 * angle wins among those that pass. Nothing is stored between calls, though the random point draws
 * from the shared generator.
 */
#include "game/world/ai/AIUtility.hpp"

#include <array>
#include <span>

#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/VectorMath.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/NavMesh.hpp"
#include "engine/physics/Physics.hpp"

namespace Torvane::AI {

namespace {

// Colliders that do not fit in this buffer are not considered, so in a crowded place a narrow
// object mask matters.
constexpr int kSightColliders = 10;
constexpr float kNearMeshDistance = 20.0f;
constexpr float kRandomMeshDistance = 50.0f;

// Whether `object` is `target` or lies below it, or `target` lies below `object`.
bool SameBranch(const engine::Transform& object, const engine::Transform& target) {
    return object.IsChildOf(target) || target.IsChildOf(object);
}

// Measured from the eye, which is `positionOffset` in the transform's own space, to the target's
// position; the target offset plays no part.
float AngleTo(const engine::Transform& transform, const engine::Vector3& positionOffset,
              const engine::SceneObject& target) {
    return engine::Angle(target.transform().position() - transform.TransformPoint(positionOffset),
                         transform.forward());
}

// A miss hands the input back unchanged, so a caller cannot tell from the result whether the point
// is on the mesh.
engine::Vector3 NearestOnMesh(const engine::Vector3& point, float maxDistance, int32_t area) {
    engine::NavMeshHit hit;
    return engine::NavMesh::SamplePosition(point, hit, maxDistance, area) ? hit.position : point;
}

}  // namespace

engine::Vector3 AIUtility::GetPosOnNavigationMesh(const engine::Vector3& worldPos, int32_t area) {
    return NearestOnMesh(worldPos, kNearMeshDistance, area);
}

engine::Vector3 AIUtility::GetRandomPosOnNavigationMeshInSphere(const engine::Vector3& fromPos, float radius,
                                                                int32_t area) {
    // The sphere bounds the random point, not the result: with radius 10 the point is at most 10
    // units away, but the move onto the mesh may then carry it up to 50 more.
    const engine::Vector3 point = fromPos + engine::SharedRandom().InsideUnitSphere() * radius;
    return NearestOnMesh(point, kRandomMeshDistance, area);
}

engine::SceneObject* AIUtility::WithinSight(const engine::Transform& transform,
                                            const engine::Vector3& positionOffset, float fieldOfViewAngle,
                                            float viewDistance, int32_t objectLayerMask,
                                            const engine::Vector3& targetOffset, int32_t ignoreLayerMask) {
    std::array<engine::Collider*, kSightColliders> found{};
    // The overlap sphere is centred on the transform, while the test below measures from the eye.
    const int count = engine::Physics::OverlapSphereNonAlloc(transform.position(), viewDistance,
                                                             std::span(found), objectLayerMask);
    engine::SceneObject* best = nullptr;
    float bestAngle = 0.0f;
    for (int i = 0; i < count; ++i) {
        engine::SceneObject& candidate = found[static_cast<size_t>(i)]->gameObject();
        if (!WithinSight(transform, positionOffset, fieldOfViewAngle, viewDistance, candidate, targetOffset,
                         ignoreLayerMask))
            continue;
        const float angle = AngleTo(transform, positionOffset, candidate);
        // `bestAngle` means nothing until `best` is set, hence the order of the checks. The strict
        // comparison keeps the earlier of two equal angles, also when two colliders share an
        // object.
        if (!best || angle < bestAngle) {
            best = &candidate;
            bestAngle = angle;
        }
    }
    return best;
}

engine::SceneObject* AIUtility::WithinSight(const engine::Transform& transform,
                                            const engine::Vector3& positionOffset, float fieldOfViewAngle,
                                            float viewDistance, engine::SceneObject& target,
                                            const engine::Vector3& targetOffset, int32_t ignoreLayerMask) {
    engine::Vector3 offset = target.transform().position() - transform.TransformPoint(positionOffset);
    // The angle must be taken before the height is dropped from `offset`. With a level view, a
    // target 3 units ahead and 4 below counts as 3 away, yet its angle is about 53 degrees: a
    // field of view of 120 (limit 60) accepts it, one of 90 (limit 45) does not.
    const float angle = engine::Angle(offset, transform.forward());
    offset.y = 0.0f;
    if (engine::Magnitude(offset) >= viewDistance || angle >= fieldOfViewAngle * 0.5f) return nullptr;
    if (LineOfSight(transform, positionOffset, target, targetOffset, false, ignoreLayerMask)) return &target;
    // A target without a collider on its own object may give the line nothing to hit, so being
    // active is enough for it here.
    const bool hasCollider = target.GetComponent<engine::Collider>() != nullptr;
    return !hasCollider && target.activeInHierarchy() ? &target : nullptr;
}

engine::SceneObject* AIUtility::LineOfSight(const engine::Transform& transform,
                                            const engine::Vector3& positionOffset,
                                            engine::SceneObject& target, const engine::Vector3& targetOffset,
                                            bool /*usePhysics2D*/, int32_t ignoreLayerMask) {
    engine::RaycastHit hit;
    // The mask is inverted because the caller names the layers to look through; 0 lets every layer
    // stop the line.
    if (!engine::Physics::Linecast(transform.TransformPoint(positionOffset),
                                   target.transform().TransformPoint(targetOffset), hit, ~ignoreLayerMask))
        return nullptr;
    const engine::Transform* hitTransform = hit.transform();
    return hitTransform && SameBranch(*hitTransform, target.transform()) ? &target : nullptr;
}

}  // namespace Torvane::AI
