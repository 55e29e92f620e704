#include "engine/render/SkinnedMeshRenderer.hpp"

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
        const Matrix4x4 pose = i < poses.size() ? poses[i] : Matrix4x4{1.0f};
        const Transform* bone = bones_[i].get();
        matrices.push_back(bone ? bone->localToWorldMatrix() * pose : transform().localToWorldMatrix());
    }
    return matrices;
}

Bounds SkinnedMeshRenderer::bounds() const {
    const Transform& space = rootBone_ ? *rootBone_ : transform();
    return TransformBounds(localBounds_, space.localToWorldMatrix());
}

}  // namespace engine
