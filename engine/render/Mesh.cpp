/*
 * Holds and edits a mesh's vertex arrays, triangles and bounding box. The triangles of all
 * sub-meshes lie in one list, and subMeshStarts_ marks where each begins. Triangle setters check
 * indices against the current vertices, so vertices must be set first. Accepted changes raise
 * contentVersion_, so that data derived from the mesh can be known to be out of date.
 * CombineMeshes gathers its result in local arrays, then hands it to the same setters.
 */
#include "engine/render/Mesh.hpp"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.hpp"

namespace engine {

// contentVersion_ is not copied: the copy counts from 0, so versions of two meshes can't be
// compared.
Mesh::Mesh(const Mesh& source)
    : Object(source.name()),
      vertices_(source.vertices_),
      uv_(source.uv_),
      normals_(source.normals_),
      triangles_(source.triangles_),
      subMeshStarts_(source.subMeshStarts_),
      colors_(source.colors_),
      tangents_(source.tangents_),
      boneWeights_(source.boneWeights_),
      bindposes_(source.bindposes_),
      bounds_(source.bounds_) {}

void Mesh::SetVertices(std::vector<Vector3> vertices) {
    vertices_ = std::move(vertices);
    ++contentVersion_;
    RecalculateBounds();
}

void Mesh::RecalculateBounds() {
    // Reset first, so a mesh left without vertices doesn't keep its old box.
    bounds_ = Bounds{};
    if (vertices_.empty()) return;
    // Starting from a real vertex keeps the origin out of the box: x values 5 and 7 span 5 to 7,
    // not 0 to 7.
    Vector3 min = vertices_.front();
    Vector3 max = vertices_.front();
    for (const Vector3& v : vertices_) {
        min = glm::min(min, v);
        max = glm::max(max, v);
    }
    bounds_ = Bounds::FromMinMax(min, max);
}

// An empty list passes, so a mesh may have no triangles.
bool Mesh::FitsVertices(const std::vector<int32_t>& triangles) const {
    const bool inRange = std::all_of(triangles.begin(), triangles.end(),
                                     [&](int32_t index) { return index >= 0 && index < vertexCount(); });
    if (inRange && triangles.size() % 3 == 0) return true;
    LogError("Mesh '" + name() + "': triangles need whole triangles of indices below the vertex count " +
                 std::to_string(vertexCount()),
             this);
    return false;
}

void Mesh::SetTriangles(std::vector<int32_t> triangles) {
    if (!FitsVertices(triangles)) return;
    triangles_ = std::move(triangles);
    subMeshStarts_ = {0};
    ++contentVersion_;
}

std::vector<int32_t> Mesh::GetTriangles(int32_t subMesh) const {
    if (subMesh < 0 || subMesh >= subMeshCount()) return {};
    const auto index = static_cast<size_t>(subMesh);
    // The last sub-mesh has no next start and runs to the end: with starts {0, 6} and 9 indices,
    // sub-mesh 1 covers 6 to 8.
    const size_t end = index + 1 < subMeshStarts_.size() ? subMeshStarts_[index + 1] : triangles_.size();
    return {triangles_.begin() + static_cast<std::ptrdiff_t>(subMeshStarts_[index]),
            triangles_.begin() + static_cast<std::ptrdiff_t>(end)};
}

void Mesh::SetSubMeshes(const std::vector<std::vector<int32_t>>& subMeshes) {
    // All lists are checked before anything is cleared, so a refusal leaves the old triangles
    // whole.
    for (const auto& subMesh : subMeshes)
        if (!FitsVertices(subMesh)) return;
    triangles_.clear();
    subMeshStarts_.clear();
    for (const auto& subMesh : subMeshes) {
        // Taken before the append; lists of 3, 0 and 6 indices give starts 0, 3, 3, so an empty
        // sub-mesh keeps its place.
        subMeshStarts_.push_back(triangles_.size());
        triangles_.insert(triangles_.end(), subMesh.begin(), subMesh.end());
    }
    if (subMeshStarts_.empty()) subMeshStarts_.push_back(0);
    ++contentVersion_;
}

// This mesh is not written until the loop ends, so it may itself be among the instances.
void Mesh::CombineMeshes(const std::vector<CombineInstance>& instances, bool mergeSubMeshes) {
    std::vector<Vector3> vertices, normals;
    std::vector<Vector2> uv;
    std::vector<Color> colors;
    std::vector<Vector4> tangents;
    std::vector<BoneWeight> weights;
    std::vector<std::vector<int32_t>> subMeshes;
    bool anyWeights = false;
    for (const CombineInstance& instance : instances) {
        if (!instance.mesh || instance.subMeshIndex < 0 ||
            instance.subMeshIndex >= instance.mesh->subMeshCount()) {
            LogError("Mesh '" + name() + "': a combined mesh without the sub-mesh " +
                         std::to_string(instance.subMeshIndex) + " is skipped",
                     this);
            continue;
        }
        const Mesh& source = *instance.mesh;
        // All of the source's vertices are appended, so its indices shift by the count so far:
        // after a mesh of 4 vertices, index 0 becomes 4.
        const auto offset = static_cast<int32_t>(vertices.size());
        const glm::mat3 turn = glm::mat3(instance.transform);
        // The inverse transpose keeps normals perpendicular to their surface under uneven scale; a
        // plain turn would tilt them.
        const glm::mat3 normalTurn = glm::transpose(glm::inverse(turn));
        const size_t count = source.vertices().size();
        const std::vector<Vector3> sourceNormals = source.normals().size() == count
                                                       ? source.normals()
                                                       : SmoothNormals(source.vertices(), source.triangles());
        for (size_t i = 0; i < count; ++i) {
            vertices.emplace_back(instance.transform * Vector4(source.vertices()[i], 1.0f));
            const Vector3 normal = normalTurn * sourceNormals[i];
            // Normalising a zero vector would divide by zero, so it is kept as it is.
            normals.push_back(glm::length(normal) > 0.0f ? glm::normalize(normal) : normal);
            // Missing values get defaults, so that the arrays stay one entry per vertex when only
            // some sources have them.
            uv.push_back(i < source.uv().size() ? source.uv()[i] : Vector2{0.0f});
            colors.push_back(source.ColorAt(i));
            const Vector4 tangent =
                i < source.tangents().size() ? source.tangents()[i] : Vector4{1.0f, 0.0f, 0.0f, 1.0f};
            // Only the direction is turned; w holds the handedness and passes through.
            tangents.emplace_back(turn * Vector3(tangent), tangent.w);
            weights.push_back(i < source.boneWeights().size() ? source.boneWeights()[i] : BoneWeight{});
        }
        anyWeights = anyWeights || !source.boneWeights().empty();
        std::vector<int32_t> triangles = source.GetTriangles(instance.subMeshIndex);
        for (int32_t& index : triangles) index += offset;
        if (mergeSubMeshes && !subMeshes.empty())
            subMeshes.front().insert(subMeshes.front().end(), triangles.begin(), triangles.end());
        else
            subMeshes.push_back(std::move(triangles));
    }
    // Vertices go in before the sub-meshes, whose indices are checked against the new vertex
    // count.
    SetVertices(std::move(vertices));
    SetNormals(std::move(normals));
    SetUv(std::move(uv));
    SetColors(std::move(colors));
    SetTangents(std::move(tangents));
    // When no source has weights the filler entries are dropped, so the result doesn't pass for a
    // mesh moved by bones.
    SetBoneWeights(anyWeights ? std::move(weights) : std::vector<BoneWeight>{});
    SetBindposes({});
    SetSubMeshes(subMeshes);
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
        // A negative index turns into a huge size_t, so this one test catches both ends of the
        // range.
        if (a >= normals.size() || b >= normals.size() || c >= normals.size()) continue;
        // Left unnormalised: the cross product's length is twice the triangle's area, so larger
        // triangles weigh more in the sum.
        const Vector3 face = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        normals[a] += face;
        normals[b] += face;
        normals[c] += face;
    }
    // Vertices in no triangle, or whose faces cancel out, get a unit up vector.
    for (Vector3& n : normals) n = glm::length(n) > 0.0f ? glm::normalize(n) : Vector3{0.0f, 1.0f, 0.0f};
    return normals;
}

}  // namespace engine
