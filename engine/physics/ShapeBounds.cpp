/*
 * Gives the world-space axis-aligned box around a collider's shape, branching on terrain first and
 * then on the convex core, whose radius widens each case.
 */
#include "engine/physics/Shape.hpp"
#include "engine/physics/TerrainData.hpp"

namespace engine::geometry {

Bounds ShapeBounds(const WorldShape& shape) {
    if (shape.isTerrain()) {
        const Vector3 size = shape.terrain.data->size();
        return Bounds::FromMinMax(shape.terrain.origin, shape.terrain.origin + size);
    }
    const ConvexShape& c = shape.convex;
    const Vector3 r(c.radius);
    switch (c.core) {
        case Core::Point:
            return {c.a, r};
        case Core::Segment:
            return Bounds::FromMinMax(glm::min(c.a, c.b) - r, glm::max(c.a, c.b) + r);
        case Core::Box: {
            const glm::mat3 m = glm::mat3_cast(c.rotation);
            Vector3 extents{0.0f};
            // Adds each box axis's reach in absolute value: unit half extents turned 45 degrees
            // about y reach 1.41 along x and z.
            for (int i = 0; i < 3; ++i) extents += glm::abs(m[i]) * c.halfExtents[i];
            return {c.a, extents + r};
        }
    }
    return {};
}

}  // namespace engine::geometry
