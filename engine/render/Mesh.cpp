#include "engine/render/Mesh.hpp"

#include <algorithm>

#include "engine/core/Log.hpp"

namespace engine {

Mesh::Mesh(const Mesh& source)
    : Object(source.name()),
      vertices_(source.vertices_),
      uv_(source.uv_),
      normals_(source.normals_),
      triangles_(source.triangles_),
      boneWeights_(source.boneWeights_),
      bindposes_(source.bindposes_),
      bounds_(source.bounds_) {}

void Mesh::SetVertices(std::vector<Vector3> vertices) {
    vertices_ = std::move(vertices);
    ++contentVersion_;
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
    ++contentVersion_;
}

void Mesh::RecalculateNormals() {
    SetNormals(SmoothNormals(vertices_, triangles_));
}

std::vector<Vector3> SmoothNormals(const std::vector<Vector3>& vertices,
                                   const std::vector<int32_t>& triangles) {
    std::vector<Vector3> normals(vertices.size(), Vector3{0.0f});
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const auto a = static_cast<size_t>(triangles[i]);
        const auto b = static_cast<size_t>(triangles[i + 1]);
        const auto c = static_cast<size_t>(triangles[i + 2]);
        if (a >= normals.size() || b >= normals.size() || c >= normals.size()) continue;
        const Vector3 face = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        normals[a] += face;
        normals[b] += face;
        normals[c] += face;
    }
    for (Vector3& n : normals) n = glm::length(n) > 0.0f ? glm::normalize(n) : Vector3{0.0f, 1.0f, 0.0f};
    return normals;
}

}  // namespace engine
