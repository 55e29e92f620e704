#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/math/Vector.hpp"
#include "engine/physics/Bounds.hpp"

namespace engine {

// The bones that move a vertex, by index into a skinned renderer's bone slots, and their weights.
struct BoneWeight {
    static constexpr size_t kInfluences = 4;
    std::array<int32_t, kInfluences> boneIndex{};
    std::array<float, kInfluences> weight{};

    // Moved by one bone alone.
    static BoneWeight Single(int32_t bone) {
        BoneWeight w;
        w.boneIndex[0] = bone;
        w.weight[0] = 1.0f;
        return w;
    }
};

// Vertices, their normals and first texture coordinates and triangles, with the box that holds the
// vertices.
class Mesh : public Object {
public:
    explicit Mesh(std::string name = {}) : Object(std::move(name)) {}
    // A copy of every value of `source`, under the same name.
    Mesh(const Mesh& source);

    const std::vector<Vector3>& vertices() const { return vertices_; }
    // Also recomputes the bounds.
    void SetVertices(std::vector<Vector3> vertices);
    const std::vector<Vector2>& uv() const { return uv_; }
    void SetUv(std::vector<Vector2> uv) {
        uv_ = std::move(uv);
        ++contentVersion_;
    }
    // One per vertex when set; empty: a device works them out from the triangles.
    const std::vector<Vector3>& normals() const { return normals_; }
    void SetNormals(std::vector<Vector3> normals) {
        normals_ = std::move(normals);
        ++contentVersion_;
    }
    // Smooth normals: each vertex's the normalised sum of its triangles' face normals.
    void RecalculateNormals();
    const std::vector<int32_t>& triangles() const { return triangles_; }
    // Indices outside the vertices are refused with a logged error.
    void SetTriangles(std::vector<int32_t> triangles);
    // One per vertex on a mesh that bones move; empty otherwise.
    const std::vector<BoneWeight>& boneWeights() const { return boneWeights_; }
    void SetBoneWeights(std::vector<BoneWeight> weights) {
        boneWeights_ = std::move(weights);
        ++contentVersion_;
    }
    // Per bone slot, the mesh-to-bone matrix of the pose the mesh was made in.
    const std::vector<Matrix4x4>& bindposes() const { return bindposes_; }
    void SetBindposes(std::vector<Matrix4x4> poses) {
        bindposes_ = std::move(poses);
        ++contentVersion_;
    }
    int32_t vertexCount() const { return static_cast<int32_t>(vertices_.size()); }

    // In the mesh's own space.
    const Bounds& bounds() const { return bounds_; }
    // Changes with every change of the mesh's data.
    uint64_t contentVersion() const { return contentVersion_; }

private:
    std::vector<Vector3> vertices_;
    std::vector<Vector2> uv_;
    std::vector<Vector3> normals_;
    std::vector<int32_t> triangles_;
    std::vector<BoneWeight> boneWeights_;
    std::vector<Matrix4x4> bindposes_;
    Bounds bounds_;
    uint64_t contentVersion_ = 0;
};

// Per vertex, the normalised sum of the face normals of the triangles that use it; triangles with
// indices outside the vertices are skipped.
std::vector<Vector3> SmoothNormals(const std::vector<Vector3>& vertices,
                                   const std::vector<int32_t>& triangles);

}  // namespace engine
