/*
 * Poses a mesh on the CPU by blending, for each vertex, the matrices of its bones into one and
 * applying that to position and normal.
 */
#include "engine/render/Skinning.hpp"

#include <cstddef>

namespace engine {

SkinnedVertices Skin(const Mesh& mesh, const std::vector<Matrix4x4>& skinMatrices, const Matrix4x4& unbound) {
    const std::vector<Vector3>& positions = mesh.vertices();
    // The loop reads one normal per vertex, so a list of any other length is replaced as a whole.
    const std::vector<Vector3> normals = mesh.normals().size() == positions.size()
                                             ? mesh.normals()
                                             : SmoothNormals(positions, mesh.triangles());
    const std::vector<BoneWeight>& weights = mesh.boneWeights();
    const bool weighted = weights.size() == positions.size();
    SkinnedVertices skinned;
    skinned.positions.resize(positions.size());
    skinned.normals.resize(positions.size());
    for (size_t v = 0; v < positions.size(); ++v) {
        Matrix4x4 blend{0.0f};
        float total = 0.0f;
        if (weighted)
            for (size_t k = 0; k < BoneWeight::kInfluences; ++k) {
                const float w = weights[v].weight[k];
                if (w <= 0.0f) continue;
                const int32_t bone = weights[v].boneIndex[k];
                const bool known = bone >= 0 && static_cast<size_t>(bone) < skinMatrices.size();
                // An unknown bone still adds its weight through `unbound`, so it holds the vertex
                // back by that share instead of being left out.
                blend += (known ? skinMatrices[static_cast<size_t>(bone)] : unbound) * w;
                total += w;
            }
        // Weights need not sum to 1: 0.5 and 0.25 become 2/3 and 1/3. Without the division such a
        // vertex would be pulled to 0.75 of its position, towards the world origin.
        blend = total > 0.0f ? blend * (1.0f / total) : unbound;
        skinned.positions[v] = Vector3(blend * Vector4(positions[v], 1.0f));
        const Vector3 n = Vector3(blend * Vector4(normals[v], 0.0f));
        // A normal squashed to almost nothing has no direction to normalize, so it becomes
        // straight up instead of NaN.
        skinned.normals[v] = glm::length(n) > 1e-6f ? glm::normalize(n) : Vector3{0.0f, 1.0f, 0.0f};
    }
    return skinned;
}

}  // namespace engine
