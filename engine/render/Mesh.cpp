#include "engine/render/Mesh.hpp"

#include <algorithm>

#include "engine/core/Log.hpp"

namespace engine {

Mesh::Mesh(const Mesh& source)
    : Object(source.name()),
      vertices_(source.vertices_),
      uv_(source.uv_),
      triangles_(source.triangles_),
      bounds_(source.bounds_) {}

void Mesh::SetVertices(std::vector<Vector3> vertices) {
    vertices_ = std::move(vertices);
    bounds_ = Bounds{};
    if (vertices_.empty()) return;
    Vector3 min = vertices_.front();
    Vector3 max = vertices_.front();
    for (const Vector3& v : vertices_) {
        min = glm::min(min, v);
        max = glm::max(max, v);
    }
    bounds_ = Bounds::FromMinMax(min, max);
}

void Mesh::SetTriangles(std::vector<int32_t> triangles) {
    const bool inRange = std::all_of(triangles.begin(), triangles.end(),
                                     [&](int32_t index) { return index >= 0 && index < vertexCount(); });
    if (!inRange || triangles.size() % 3 != 0) {
        LogError("Mesh '" + name() + "': triangles need whole triangles of indices below the vertex count " +
                     std::to_string(vertexCount()),
                 this);
        return;
    }
    triangles_ = std::move(triangles);
}

}  // namespace engine
