#pragma once

#include <span>
#include <vector>

#include "engine/math/Mathf.hpp"
#include "engine/math/Quaternion.hpp"
#include "engine/physics/LayerMask.hpp"
#include "engine/physics/PhysicsTypes.hpp"

namespace engine {

class Collider;

// The current app's physics world: settings and queries. Casts report the nearest hits first
// (equal distances by collider id), overlaps in the colliders' registration order; a buffer keeps
// the first results that fit. Casts skip convex colliders they start in; overlaps report them.
namespace Physics {

using Qti = QueryTriggerInteraction;

Vector3 gravity();
void SetGravity(const Vector3& gravity);
// Whether queries report triggers unless they say otherwise; true at first.
bool queriesHitTriggers();
void SetQueriesHitTriggers(bool hit);
// Whether rays meet the far side of non-convex colliders (meshes, terrain from below); false at first.
bool queriesHitBackfaces();
void SetQueriesHitBackfaces(bool hit);

void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
bool GetIgnoreLayerCollision(int layer1, int layer2);
void IgnoreCollision(const Collider& a, const Collider& b, bool ignore = true);
bool GetIgnoreCollision(const Collider& a, const Collider& b);
// Changes count at once; kept for callers that sync after moving transforms.
void SyncTransforms();

bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
             int32_t layerMask = kDefaultRaycastLayers, Qti triggers = Qti::UseGlobal);
bool Raycast(const Ray& ray, float maxDistance = kInfinity, int32_t layerMask = kDefaultRaycastLayers,
             Qti triggers = Qti::UseGlobal);
bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance = kInfinity,
             int32_t layerMask = kDefaultRaycastLayers, Qti triggers = Qti::UseGlobal);
bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = kInfinity,
             int32_t layerMask = kDefaultRaycastLayers, Qti triggers = Qti::UseGlobal);
std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                   int32_t layerMask = kDefaultRaycastLayers, Qti triggers = Qti::UseGlobal);
int RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance = kInfinity,
                    int32_t layerMask = kDefaultRaycastLayers, Qti triggers = Qti::UseGlobal);

bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                float maxDistance = kInfinity, int32_t layerMask = kDefaultRaycastLayers,
                Qti triggers = Qti::UseGlobal);
bool SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance = kInfinity,
                int32_t layerMask = kDefaultRaycastLayers, Qti triggers = Qti::UseGlobal);
std::vector<RaycastHit> SphereCastAll(const Ray& ray, float radius, float maxDistance = kInfinity,
                                      int32_t layerMask = kDefaultRaycastLayers,
                                      Qti triggers = Qti::UseGlobal);
int SphereCastNonAlloc(const Ray& ray, float radius, std::span<RaycastHit> results,
                       float maxDistance = kInfinity, int32_t layerMask = kDefaultRaycastLayers,
                       Qti triggers = Qti::UseGlobal);

// The ray from start to end, its length the distance between them.
bool Linecast(const Vector3& start, const Vector3& end, int32_t layerMask = kDefaultRaycastLayers,
              Qti triggers = Qti::UseGlobal);
bool Linecast(const Vector3& start, const Vector3& end, RaycastHit& hit,
              int32_t layerMask = kDefaultRaycastLayers, Qti triggers = Qti::UseGlobal);

std::vector<Collider*> OverlapSphere(const Vector3& center, float radius, int32_t layerMask = kAllLayers,
                                     Qti triggers = Qti::UseGlobal);
int OverlapSphereNonAlloc(const Vector3& center, float radius, std::span<Collider*> results,
                          int32_t layerMask = kAllLayers, Qti triggers = Qti::UseGlobal);
std::vector<Collider*> OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                  const Quaternion& orientation = kIdentityRotation,
                                  int32_t layerMask = kAllLayers, Qti triggers = Qti::UseGlobal);
int OverlapBoxNonAlloc(const Vector3& center, const Vector3& halfExtents, std::span<Collider*> results,
                       const Quaternion& orientation = kIdentityRotation, int32_t layerMask = kAllLayers,
                       Qti triggers = Qti::UseGlobal);

// Whether any collider lies in the region.
bool CheckSphere(const Vector3& center, float radius, int32_t layerMask = kDefaultRaycastLayers,
                 Qti triggers = Qti::UseGlobal);
bool CheckBox(const Vector3& center, const Vector3& halfExtents,
              const Quaternion& orientation = kIdentityRotation, int32_t layerMask = kDefaultRaycastLayers,
              Qti triggers = Qti::UseGlobal);
bool CheckCapsule(const Vector3& start, const Vector3& end, float radius,
                  int32_t layerMask = kDefaultRaycastLayers, Qti triggers = Qti::UseGlobal);

}  // namespace Physics
}  // namespace engine
