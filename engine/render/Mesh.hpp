#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/math/Vector.hpp"
#include "engine/physics/Bounds.hpp"

namespace engine {

// Vertices, their first texture coordinates and triangles, with the box that holds the vertices.
class Mesh : public Object {
public:
    explicit Mesh(std::string name = {}) : Object(std::move(name)) {}
    // A copy of every value of `source`, under the same name.
    Mesh(const Mesh& source);

    const std::vector<Vector3>& vertices() const { return vertices_; }
    // Also recomputes the bounds.
    void SetVertices(std::vector<Vector3> vertices);
    const std::vector<Vector2>& uv() const { return uv_; }
    void SetUv(std::vector<Vector2> uv) { uv_ = std::move(uv); }
    const std::vector<int32_t>& triangles() const { return triangles_; }
    // Indices outside the vertices are refused with a logged error.
    void SetTriangles(std::vector<int32_t> triangles);
    int32_t vertexCount() const { return static_cast<int32_t>(vertices_.size()); }

    // In the mesh's own space.
    const Bounds& bounds() const { return bounds_; }

private:
    std::vector<Vector3> vertices_;
    std::vector<Vector2> uv_;
    std::vector<int32_t> triangles_;
    Bounds bounds_;
};

}  // namespace engine
