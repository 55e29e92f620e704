#pragma once

#include <memory>
#include <vector>

#include "engine/core/Transform.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/Renderer.hpp"

namespace engine {

// Draws a mesh deformed by a skeleton: one bone transform per bone slot of the mesh (a slot may be
// empty) and the root bone whose space holds the local bounds.
class SkinnedMeshRenderer : public Renderer {
public:
    const std::shared_ptr<Mesh>& sharedMesh() const { return sharedMesh_; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { sharedMesh_ = std::move(mesh); }

    // The bone slots in order; a slot whose bone is missing or destroyed reads as null.
    std::vector<Transform*> bones() const;
    void SetBones(const std::vector<Transform*>& bones);
    // Per bone slot, the bone's world matrix times the mesh's bind pose of the slot (identity
    // without one); an empty slot takes the renderer's own world matrix.
    std::vector<Matrix4x4> SkinMatrices() const;
    Transform* rootBone() const { return rootBone_.get(); }
    void SetRootBone(Transform* root) { rootBone_ = root; }

    // In the root bone's space (the object's own without a root bone).
    const Bounds& localBounds() const { return localBounds_; }
    void SetLocalBounds(const Bounds& bounds) { localBounds_ = bounds; }
    bool updateWhenOffscreen() const { return updateWhenOffscreen_; }
    void SetUpdateWhenOffscreen(bool update) { updateWhenOffscreen_ = update; }

    Bounds bounds() const override;

    // The mesh as the bones hold it now, in the renderer's own space: every vertex array and
    // sub-mesh of the shared mesh, positions and normals posed; no bone weights or bind poses. A
    // mesh without bone weights for every vertex, or without bind poses, is copied as it is.
    void BakeMesh(Mesh& mesh) const;

private:
    std::shared_ptr<Mesh> sharedMesh_;
    std::vector<Ref<Transform>> bones_;
    Ref<Transform> rootBone_;
    Bounds localBounds_;
    bool updateWhenOffscreen_ = false;
};

}  // namespace engine
