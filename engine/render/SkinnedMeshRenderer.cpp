/*
 * Supplies the matrices, bounds and baked copies of a mesh posed by bones. SkinMatrices combines
 * the bones' current transforms with the mesh's bind poses, and BakeMesh feeds the result to Skin,
 * then brings the world-space output back into the renderer's space.
 */
#include "engine/render/SkinnedMeshRenderer.hpp"

#include <utility>
#include <vector>

#include "engine/render/Skinning.hpp"

namespace engine {

std::vector<Transform*> SkinnedMeshRenderer::bones() const {
    std::vector<Transform*> slots;
    slots.reserve(bones_.size());
    for (const Ref<Transform>& bone : bones_) slots.push_back(bone.get());
    return slots;
}

void SkinnedMeshRenderer::SetBones(const std::vector<Transform*>& bones) {
    bones_.assign(bones.begin(), bones.end());
}

std::vector<Matrix4x4> SkinnedMeshRenderer::SkinMatrices() const {
    static const std::vector<Matrix4x4> kNoPoses;
    const std::vector<Matrix4x4>& poses = sharedMesh_ ? sharedMesh_->bindposes() : kNoPoses;
    std::vector<Matrix4x4> matrices;
    matrices.reserve(bones_.size());
    for (size_t i = 0; i < bones_.size(); ++i) {
        // The list follows the bone slots, not the bind poses, so extra poses are ignored.
        const Matrix4x4 pose = i < poses.size() ? poses[i] : Matrix4x4{1.0f};
        const Transform* bone = bones_[i].get();
        // The bind pose applies first, taking the vertex into bone space. With a pose that shifts
        // x by -2 and an unrotated bone at world x = 15, a vertex at x = 3 lands at 15 + (3 - 2) =
        // 16.
        matrices.push_back(bone ? bone->localToWorldMatrix() * pose : transform().localToWorldMatrix());
    }
    return matrices;
}

Bounds SkinnedMeshRenderer::bounds() const {
    const Transform& space = rootBone_ ? *rootBone_ : transform();
    return TransformBounds(localBounds_, space.localToWorldMatrix());
}

void SkinnedMeshRenderer::BakeMesh(Mesh& mesh) const {
    if (!sharedMesh_) {
        mesh.CombineMeshes({});
        return;
    }
    const Mesh& source = *sharedMesh_;
    std::vector<std::vector<int32_t>> subMeshes;
    for (int32_t index = 0; index < source.subMeshCount(); ++index)
        subMeshes.push_back(source.GetTriangles(index));
    std::vector<Vector3> positions = source.vertices();
    std::vector<Vector3> normals = source.normals();
    if (!source.bindposes().empty() && source.boneWeights().size() == source.vertices().size()) {
        // Unbound vertices get the renderer's own matrix, which toLocal undoes below, so they end
        // up where the source mesh has them.
        SkinnedVertices posed = Skin(source, SkinMatrices(), transform().localToWorldMatrix());
        const Matrix4x4 toLocal = transform().worldToLocalMatrix();
        for (Vector3& position : posed.positions) position = Vector3(toLocal * Vector4(position, 1.0f));
        // A w of 0 keeps translation out of the directions, and normalizing removes the length
        // that a scaled renderer would add.
        for (Vector3& normal : posed.normals)
            normal = glm::normalize(Vector3(toLocal * Vector4(normal, 0.0f)));
        positions = std::move(posed.positions);
        normals = std::move(posed.normals);
    }
    mesh.SetVertices(std::move(positions));
    mesh.SetNormals(std::move(normals));
    mesh.SetUv(source.uv());
    mesh.SetColors(source.colors());
    mesh.SetTangents(source.tangents());
    // The pose is now part of the vertices; leftover weights and bind poses would let it be
    // applied a second time.
    mesh.SetBoneWeights({});
    mesh.SetBindposes({});
    mesh.SetSubMeshes(subMeshes);
}

}  // namespace engine
