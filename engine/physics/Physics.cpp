/*
 * Forwards settings and spatial queries to the physics world of the current app; nothing is stored
 * here. The ray and sphere queries go through Cast, either directly or through First when one hit
 * is enough, and the overlap and check queries go through Overlap. The buffer variants gather
 * their results in a temporary vector and let CopyInto trim them to the caller's span.
 */
#include "engine/physics/Physics.hpp"

#include <algorithm>

#include "engine/physics/Collider.hpp"
#include "engine/physics/PhysicsWorld.hpp"

namespace engine::Physics {
namespace {

// Looked up on every call, so the functions here follow whichever app is current at that moment.
PhysicsWorld& World() {
    return PhysicsWorld::Current();
}

// A radius of 0 makes this a ray, a larger one a swept sphere. With nearest set, the world is
// asked for the closest hit only.
std::vector<RaycastHit> Cast(const Ray& ray, float radius, float maxDistance, int32_t mask, Qti triggers,
                             bool nearest) {
    std::vector<RaycastHit> hits;
    World().Cast(ray.origin, ray.direction, maxDistance, radius, {mask, triggers}, nearest, hits);
    return hits;
}

// On a miss hit is left as it was, so callers must look at the return value before reading it.
bool First(const Ray& ray, float radius, RaycastHit& hit, float maxDistance, int32_t mask, Qti triggers) {
    const std::vector<RaycastHit> hits = Cast(ray, radius, maxDistance, mask, triggers, true);
    if (hits.empty()) return false;
    hit = hits.front();
    return true;
}

// Copies as many results as fit and returns that count. Five found with room for three returns 3;
// entries of the span past the count are not touched, and an empty span gives 0.
template <class T>
int CopyInto(const std::vector<T>& found, std::span<T> results) {
    const size_t count = std::min(found.size(), results.size());
    std::copy_n(found.begin(), count, results.begin());
    return static_cast<int>(count);
}

// With firstOnly the search may end at the first match, which is enough for the check functions
// that only ask whether the list is empty.
std::vector<Collider*> Overlap(const geometry::ConvexShape& shape, int32_t mask, Qti triggers,
                               bool firstOnly) {
    std::vector<Collider*> found;
    World().Overlap({shape, {}}, {mask, triggers}, firstOnly, found);
    return found;
}

}  // namespace

Vector3 gravity() {
    return World().gravity();
}
void SetGravity(const Vector3& gravity) {
    World().SetGravity(gravity);
}
bool queriesHitTriggers() {
    return World().queriesHitTriggers();
}
void SetQueriesHitTriggers(bool hit) {
    World().SetQueriesHitTriggers(hit);
}
bool queriesHitBackfaces() {
    return World().queriesHitBackfaces();
}
void SetQueriesHitBackfaces(bool hit) {
    World().SetQueriesHitBackfaces(hit);
}

void IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    World().IgnoreLayerCollision(layer1, layer2, ignore);
}
bool GetIgnoreLayerCollision(int layer1, int layer2) {
    return World().GetIgnoreLayerCollision(layer1, layer2);
}
void IgnoreCollision(const Collider& a, const Collider& b, bool ignore) {
    World().IgnoreCollision(a, b, ignore);
}
bool GetIgnoreCollision(const Collider& a, const Collider& b) {
    return World().GetIgnoreCollision(a, b);
}
void SyncTransforms() {
    World().Sync();
}

bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int32_t layerMask, Qti triggers) {
    return First(ray, 0.0f, hit, maxDistance, layerMask, triggers);
}
// The hit is found all the same and then dropped, so this costs as much as the overload that
// returns it.
bool Raycast(const Ray& ray, float maxDistance, int32_t layerMask, Qti triggers) {
    RaycastHit hit;
    return First(ray, 0.0f, hit, maxDistance, layerMask, triggers);
}
bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
             int32_t layerMask, Qti triggers) {
    return First({origin, direction}, 0.0f, hit, maxDistance, layerMask, triggers);
}
bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int32_t layerMask,
             Qti triggers) {
    RaycastHit hit;
    return First({origin, direction}, 0.0f, hit, maxDistance, layerMask, triggers);
}
std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, int32_t layerMask, Qti triggers) {
    return Cast(ray, 0.0f, maxDistance, layerMask, triggers, false);
}
// Hits come nearest first, so a buffer that is too small loses the farthest ones. A return value
// equal to the buffer's size may mean that more were found.
int RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance, int32_t layerMask,
                    Qti triggers) {
    return CopyInto(Cast(ray, 0.0f, maxDistance, layerMask, triggers, false), results);
}

bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                float maxDistance, int32_t layerMask, Qti triggers) {
    return First({origin, direction}, radius, hit, maxDistance, layerMask, triggers);
}
bool SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance, int32_t layerMask,
                Qti triggers) {
    return First(ray, radius, hit, maxDistance, layerMask, triggers);
}
std::vector<RaycastHit> SphereCastAll(const Ray& ray, float radius, float maxDistance, int32_t layerMask,
                                      Qti triggers) {
    return Cast(ray, radius, maxDistance, layerMask, triggers, false);
}
// The buffer limits only what is handed back; the sweep still collects every hit before the copy.
int SphereCastNonAlloc(const Ray& ray, float radius, std::span<RaycastHit> results, float maxDistance,
                       int32_t layerMask, Qti triggers) {
    return CopyInto(Cast(ray, radius, maxDistance, layerMask, triggers, false), results);
}

bool Linecast(const Vector3& start, const Vector3& end, int32_t layerMask, Qti triggers) {
    RaycastHit hit;
    return Linecast(start, end, hit, layerMask, triggers);
}
bool Linecast(const Vector3& start, const Vector3& end, RaycastHit& hit, int32_t layerMask, Qti triggers) {
    // The direction is passed with its full length and the reach is given separately: from (0,0,0)
    // to (3,0,4) the direction is (3,0,4) and the maximum distance 5.
    return First({start, end - start}, 0.0f, hit, glm::length(end - start), layerMask, triggers);
}

std::vector<Collider*> OverlapSphere(const Vector3& center, float radius, int32_t layerMask, Qti triggers) {
    // A negative radius is raised to 0, which leaves a point-sized sphere.
    return Overlap(geometry::ConvexShape::Sphere(center, std::max(radius, 0.0f)), layerMask, triggers, false);
}
// Overlaps come in registration order, not by distance, so a short buffer may leave out the
// nearest collider.
int OverlapSphereNonAlloc(const Vector3& center, float radius, std::span<Collider*> results,
                          int32_t layerMask, Qti triggers) {
    return CopyInto(OverlapSphere(center, radius, layerMask, triggers), results);
}
std::vector<Collider*> OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                  const Quaternion& orientation, int32_t layerMask, Qti triggers) {
    // Accepts an orientation that is not of unit length, and half extents of either sign: (-1, 2,
    // 3) gives the same box as (1, 2, 3).
    return Overlap(geometry::ConvexShape::Box(center, glm::normalize(orientation), glm::abs(halfExtents)),
                   layerMask, triggers, false);
}
// The orientation follows the buffer here, while OverlapBox takes it right after the half extents.
int OverlapBoxNonAlloc(const Vector3& center, const Vector3& halfExtents, std::span<Collider*> results,
                       const Quaternion& orientation, int32_t layerMask, Qti triggers) {
    return CopyInto(OverlapBox(center, halfExtents, orientation, layerMask, triggers), results);
}

// By default the checks skip the "Ignore Raycast" layer while the overlaps look at all layers, so
// with default arguments this can be false where OverlapSphere finds a collider.
bool CheckSphere(const Vector3& center, float radius, int32_t layerMask, Qti triggers) {
    return !Overlap(geometry::ConvexShape::Sphere(center, std::max(radius, 0.0f)), layerMask, triggers, true)
                .empty();
}
// Prepares the box just as OverlapBox does, so with equal masks and trigger settings both test the
// same region.
bool CheckBox(const Vector3& center, const Vector3& halfExtents, const Quaternion& orientation,
              int32_t layerMask, Qti triggers) {
    return !Overlap(geometry::ConvexShape::Box(center, glm::normalize(orientation), glm::abs(halfExtents)),
                    layerMask, triggers, true)
                .empty();
}
// The start and end points are passed to the capsule unchanged; only the radius is limited to 0 or
// more.
bool CheckCapsule(const Vector3& start, const Vector3& end, float radius, int32_t layerMask, Qti triggers) {
    return !Overlap(geometry::ConvexShape::Capsule(start, end, std::max(radius, 0.0f)), layerMask, triggers,
                    true)
                .empty();
}

}  // namespace engine::Physics
