#pragma once

#include <vector>

#include "engine/math/Vector.hpp"

namespace engine {

// A square height field: resolution x resolution samples over size.x by size.z, heights from 0
// (the terrain's base) to 1 (size.y above it). Row z, column x is heights[z * resolution + x].
class TerrainData {
public:
    int heightmapResolution() const { return resolution_; }
    // At least 2; heights reset to 0.
    void SetHeightmapResolution(int resolution);
    Vector3 size() const { return size_; }
    void SetSize(const Vector3& size);

    float GetHeight(int x, int z) const;  // normalised, clamped to the grid
    // Heights in rows of `resolution` values; values are clamped to 0..1, a wrong count is refused.
    bool SetHeights(const std::vector<float>& heights);

    // Height (world units above the base) and surface normal at a local point inside the field,
    // from the triangle under it; false outside.
    bool SampleLocal(float x, float z, float& height, Vector3& normal) const;
    Vector3 CellSize() const;
    // The two triangles of cell (x, z), corner points in local space.
    void CellTriangles(int x, int z, Vector3 (&triangles)[2][3]) const;

private:
    Vector3 Corner(int x, int z) const;

    int resolution_ = 2;
    Vector3 size_{1.0f, 1.0f, 1.0f};
    std::vector<float> heights_ = std::vector<float>(4, 0.0f);
};

}  // namespace engine
