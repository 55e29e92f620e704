#pragma once

#include <cstdint>

#include "engine/math/Vector.hpp"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace Torvane::AI {

// Sight tests of the creatures and points on the navigation mesh.
class AIUtility {
public:
    // The nearest navigation-mesh point within 20 units in the area mask (-1: all), else the point.
    static engine::Vector3 GetPosOnNavigationMesh(const engine::Vector3& worldPos, int32_t area);
    // A uniformly random point inside the sphere, moved to the nearest navigation-mesh point within
    // 50 units; the random point itself when there is none.
    static engine::Vector3 GetRandomPosOnNavigationMeshInSphere(const engine::Vector3& fromPos, float radius,
                                                                int32_t area);
    // Of the objects of at most 10 colliders on `objectLayerMask` within `viewDistance` that pass the
    // single-target test, the one at the smallest angle (the first of equals); none otherwise.
    static engine::SceneObject* WithinSight(const engine::Transform& transform,
                                            const engine::Vector3& positionOffset, float fieldOfViewAngle,
                                            float viewDistance, int32_t objectLayerMask,
                                            const engine::Vector3& targetOffset, int32_t ignoreLayerMask);
    // Closer than `viewDistance` horizontally, within half the angle of the forward direction and
    // seen along a clear line (or without a collider and active).
    static engine::SceneObject* WithinSight(const engine::Transform& transform,
                                            const engine::Vector3& positionOffset, float fieldOfViewAngle,
                                            float viewDistance, engine::SceneObject& target,
                                            const engine::Vector3& targetOffset, int32_t ignoreLayerMask);
    // The target when a line from the eye to it first meets the target, something below it or
    // something above it; none when the line meets nothing or something else.
    static engine::SceneObject* LineOfSight(const engine::Transform& transform,
                                            const engine::Vector3& positionOffset,
                                            engine::SceneObject& target, const engine::Vector3& targetOffset,
                                            bool usePhysics2D, int32_t ignoreLayerMask);
};

}  // namespace Torvane::AI
