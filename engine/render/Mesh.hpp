#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/math/Color.hpp"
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

class Mesh;

// One mesh's sub-mesh placed by a matrix, for Mesh::CombineMeshes.
struct CombineInstance {
    std::shared_ptr<const Mesh> mesh;
    int32_t subMeshIndex = 0;
    Matrix4x4 transform{1.0f};
};

// Vertices with their normals, first texture coordinates, colours, tangents and bone weights, the
// triangles in one or more sub-meshes, and the box that holds the vertices.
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
    // Every sub-mesh's triangles in sub-mesh order.
    const std::vector<int32_t>& triangles() const { return triangles_; }
    // One sub-mesh; indices outside the vertices are refused with a logged error.
    void SetTriangles(std::vector<int32_t> triangles);
    // At least one; an empty mesh has one empty sub-mesh.
    int32_t subMeshCount() const { return static_cast<int32_t>(subMeshStarts_.size()); }
    // The sub-mesh's triangles; empty for an index outside the sub-meshes.
    std::vector<int32_t> GetTriangles(int32_t subMesh) const;
    // Refused whole, with a logged error, when one sub-mesh has an index outside the vertices.
    void SetSubMeshes(const std::vector<std::vector<int32_t>>& subMeshes);
    // One per vertex when set; empty: every vertex is white.
    const std::vector<Color>& colors() const { return colors_; }
    void SetColors(std::vector<Color> colors) {
        colors_ = std::move(colors);
        ++contentVersion_;
    }
    Color ColorAt(size_t vertex) const { return vertex < colors_.size() ? colors_[vertex] : Color{1.0f, 1.0f, 1.0f, 1.0f}; }
    // One per vertex when set: direction and handedness.
    const std::vector<Vector4>& tangents() const { return tangents_; }
    void SetTangents(std::vector<Vector4> tangents) {
        tangents_ = std::move(tangents);
        ++contentVersion_;
    }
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
    void RecalculateBounds();

    // Replaces this mesh by the instances' meshes, every vertex array of each placed by its matrix
    // (normals and tangents turned with it), with the instance's sub-mesh as triangles: merged into
    // one sub-mesh, or one sub-mesh per instance. Bind poses are not combined. An instance without a
    // mesh or with a sub-mesh it lacks is skipped with a logged error.
    void CombineMeshes(const std::vector<CombineInstance>& instances, bool mergeSubMeshes = true);
    // Changes with every change of the mesh's data.
    uint64_t contentVersion() const { return contentVersion_; }

private:
    bool FitsVertices(const std::vector<int32_t>& triangles) const;

    std::vector<Vector3> vertices_;
    std::vector<Vector2> uv_;
    std::vector<Vector3> normals_;
    std::vector<int32_t> triangles_;
    std::vector<size_t> subMeshStarts_{0};  // where each sub-mesh begins in triangles_
    std::vector<Color> colors_;
    std::vector<Vector4> tangents_;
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
