/*
 * Manages a renderer's material slots, its visibility and its fallback bounds. ownMaterials_ runs
 * parallel to sharedMaterials_, and OwnCopy swaps a slot's shared material for a private copy on
 * demand.
 */
#include "engine/render/Renderer.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/render/ObjectListeners.hpp"
#include "engine/render/OwnCopy.hpp"
#include "engine/render/RendererVisibility.hpp"

namespace engine {

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    sharedMaterials_ = std::move(materials);
    // Both lists must have equal length, as material() and materials() index them together; added
    // slots start without a copy.
    ownMaterials_.resize(sharedMaterials_.size());
}

std::shared_ptr<Material> Renderer::sharedMaterial() const {
    return sharedMaterials_.empty() ? nullptr : sharedMaterials_.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (sharedMaterials_.empty()) {
        SetSharedMaterials({std::move(material)});
        return;
    }
    // The old own copy may stay: it no longer equals the slot, so the next material() call makes a
    // new one.
    sharedMaterials_.front() = std::move(material);
}

std::shared_ptr<Material> Renderer::material() {
    if (sharedMaterials_.empty()) return nullptr;
    return OwnCopy(sharedMaterials_.front(), ownMaterials_.front());
}

std::vector<std::shared_ptr<Material>> Renderer::materials() {
    // OwnCopy writes each copy into the shared slot, so the shared list is the result; empty slots
    // stay null.
    for (size_t i = 0; i < sharedMaterials_.size(); ++i) OwnCopy(sharedMaterials_[i], ownMaterials_[i]);
    return sharedMaterials_;
}

Bounds Renderer::bounds() const {
    return Bounds{transform().position(), Vector3{0.0f}};
}

void Renderer::OnEnable() {
    RendererVisibility::Add(*this);
}

void Renderer::OnDisable() {
    RendererVisibility::Remove(*this);
    seenThisFrame_ = false;
    // Listeners hear of the change only if the renderer was visible.
    if (isVisible_) SetVisible(false);
}

void Renderer::SetVisible(bool visible) {
    isVisible_ = visible;
    NotifyListeners<RendererVisibilityCallbacks>(gameObject(), [visible](RendererVisibilityCallbacks& l) {
        if (visible) {
            l.OnBecameVisible();
        } else {
            l.OnBecameInvisible();
        }
    });
}

Bounds TransformBounds(const Bounds& local, const Matrix4x4& localToWorld) {
    const Vector3 center = Vector3(localToWorld * Vector4(local.center, 1.0f));
    // Each world axis spans the absolute sum of the local extents carried onto it.
    const glm::mat3 linear(localToWorld);
    Vector3 extents{0.0f};
    // A quarter turn about z takes extents (1, 2, 3) to (2, 1, 3); without abs, negative terms
    // would shrink the box.
    for (int axis = 0; axis < 3; ++axis) extents += glm::abs(linear[axis] * local.extents[axis]);
    return Bounds{center, extents};
}

}  // namespace engine
