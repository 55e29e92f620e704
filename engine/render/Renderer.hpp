#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/physics/Bounds.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/ShaderProperties.hpp"

namespace engine {

enum class ShadowCastingMode { Off = 0, On = 1, TwoSided = 2, ShadowsOnly = 3 };

// Components on a renderer's object that implement this hear when some camera starts or stops
// seeing the renderer.
class RendererVisibilityCallbacks {
public:
    virtual ~RendererVisibilityCallbacks() = default;
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}
};

// Something a camera draws: materials, per-renderer overrides, a world box and visibility. A
// renderer is visible while, in the last rendered frame, an enabled camera whose culling mask has
// the object's layer held its box in the view volume.
class Renderer : public Component {
public:
    void SetEnabled(bool enabled) { SetEnabledFlag(enabled); }

    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return sharedMaterials_; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    // The first material; empty when there is none.
    std::shared_ptr<Material> sharedMaterial() const;
    // Replaces the first material (or makes it the only one).
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // This renderer's own copy of the first material, made on first use and put in its place.
    std::shared_ptr<Material> material();
    // Own copies of every material, as material() makes them.
    std::vector<std::shared_ptr<Material>> materials();

    bool HasPropertyBlock() const { return !propertyBlock_.empty(); }
    // `block` becomes a copy of this renderer's overrides.
    void GetPropertyBlock(MaterialPropertyBlock& block) const { block = propertyBlock_; }
    // The overrides become a copy of `block`; an empty block removes them.
    void SetPropertyBlock(const MaterialPropertyBlock& block) { propertyBlock_ = block; }

    // World-space box around what is drawn.
    virtual Bounds bounds() const;
    bool isVisible() const { return isVisible_; }

    ShadowCastingMode shadowCastingMode() const { return shadowCastingMode_; }
    void SetShadowCastingMode(ShadowCastingMode mode) { shadowCastingMode_ = mode; }
    bool receiveShadows() const { return receiveShadows_; }
    void SetReceiveShadows(bool receive) { receiveShadows_ = receive; }
    bool allowOcclusionWhenDynamic() const { return allowOcclusionWhenDynamic_; }
    void SetAllowOcclusionWhenDynamic(bool allow) { allowOcclusionWhenDynamic_ = allow; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RendererVisibility;

    void SetVisible(bool visible);

    std::vector<std::shared_ptr<Material>> sharedMaterials_;
    std::vector<std::shared_ptr<Material>> ownMaterials_;  // parallel to sharedMaterials_
    MaterialPropertyBlock propertyBlock_;
    ShadowCastingMode shadowCastingMode_ = ShadowCastingMode::On;
    bool receiveShadows_ = true;
    bool allowOcclusionWhenDynamic_ = true;
    bool isVisible_ = false;
    bool seenThisFrame_ = false;
};

// The world box around `local` carried through `localToWorld`.
Bounds TransformBounds(const Bounds& local, const Matrix4x4& localToWorld);

}  // namespace engine
