/*
 * Stores a grid of normalised heights and turns it into local-space triangles, surface heights and
 * normals. Corner scales a sample by the cell size, CellTriangles joins four corners into two
 * triangles, and SampleLocal picks the one under a point, so sampling agrees with the triangles
 * handed out. The setters keep a resolution of at least 2, and heights_ holds its square.
 */
#include "engine/physics/TerrainData.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.hpp"

namespace engine {

void TerrainData::SetHeightmapResolution(int resolution) {
    if (resolution < 2) {
        LogError("A height field needs a resolution of at least 2");
        return;
    }
    resolution_ = resolution;
    heights_.assign(static_cast<size_t>(resolution) * static_cast<size_t>(resolution), 0.0f);
}

void TerrainData::SetSize(const Vector3& size) {
    if (size.x <= 0.0f || size.z <= 0.0f || size.y < 0.0f) {
        LogError("A height field's size must be positive");
        return;
    }
    size_ = size;
}

float TerrainData::GetHeight(int x, int z) const {
    // Coordinates beyond the grid read the nearest edge sample.
    x = std::clamp(x, 0, resolution_ - 1);
    z = std::clamp(z, 0, resolution_ - 1);
    return heights_[static_cast<size_t>(z) * static_cast<size_t>(resolution_) + static_cast<size_t>(x)];
}

bool TerrainData::SetHeights(const std::vector<float>& heights) {
    if (heights.size() != heights_.size()) {
        LogError("A height field of resolution " + std::to_string(resolution_) + " takes " +
                 std::to_string(heights_.size()) + " heights, not " + std::to_string(heights.size()));
        return false;
    }
    // Infinities become 0 rather than 1, and not-a-number is caught here because std::clamp would
    // let it through.
    std::transform(heights.begin(), heights.end(), heights_.begin(),
                   [](float h) { return std::isfinite(h) ? std::clamp(h, 0.0f, 1.0f) : 0.0f; });
    return true;
}

// Only x and z are per cell; y is the full height range. A resolution of at least 2 keeps the
// divisor at 1 or more.
Vector3 TerrainData::CellSize() const {
    const float cells = static_cast<float>(resolution_ - 1);
    return {size_.x / cells, size_.y, size_.z / cells};
}

Vector3 TerrainData::Corner(int x, int z) const {
    const Vector3 cell = CellSize();
    return {static_cast<float>(x) * cell.x, GetHeight(x, z) * size_.y, static_cast<float>(z) * cell.z};
}

void TerrainData::CellTriangles(int x, int z, Vector3 (&triangles)[2][3]) const {
    const Vector3 c00 = Corner(x, z), c10 = Corner(x + 1, z), c01 = Corner(x, z + 1),
                  c11 = Corner(x + 1, z + 1);
    // Wound so that the front faces look up.
    triangles[0][0] = c00;
    triangles[0][1] = c01;
    triangles[0][2] = c10;
    triangles[1][0] = c11;
    triangles[1][1] = c10;
    triangles[1][2] = c01;
}

bool TerrainData::SampleLocal(float x, float z, float& height, Vector3& normal) const {
    if (x < 0.0f || z < 0.0f || x > size_.x || z > size_.z) return false;
    const Vector3 cell = CellSize();
    const float gx = x / cell.x, gz = z / cell.z;
    // A point on the far edge belongs to the last cell. With resolution 3 and size.x 10, x = 10
    // gives gx = 2, ix = 1 and fx = 1.
    const int ix = std::min(static_cast<int>(gx), resolution_ - 2);
    const int iz = std::min(static_cast<int>(gz), resolution_ - 2);
    const float fx = gx - static_cast<float>(ix), fz = gz - static_cast<float>(iz);
    Vector3 triangles[2][3];
    CellTriangles(ix, iz, triangles);
    // The cells' diagonal runs from c10 to c01, where fx + fz = 1; fractions 0.75 and 0.5 add up
    // to 1.25 and pick the triangle at c11.
    const Vector3(&t)[3] = triangles[fx + fz <= 1.0f ? 0 : 1];
    normal = glm::normalize(glm::cross(t[1] - t[0], t[2] - t[0]));
    // The plane through t[0] with this normal, solved for y.
    height = t[0].y - (normal.x * (x - t[0].x) + normal.z * (z - t[0].z)) / normal.y;
    return true;
}

}  // namespace engine
