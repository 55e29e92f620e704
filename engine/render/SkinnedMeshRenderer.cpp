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

Bounds SkinnedMeshRenderer::bounds() const {
    const Transform& space = rootBone_ ? *rootBone_ : transform();
    return TransformBounds(localBounds_, space.localToWorldMatrix());
}

}  // namespace engine
