/*
 * Keeps the DepthNormals flag of the camera on the same object set while the effect is enabled and
 * rendering, and cleared otherwise; without a camera it does nothing.
 */
#include "engine/render/AmbientOcclusionEffect.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/render/Camera.hpp"

namespace engine {

void AmbientOcclusionEffect::SetRenderingEnabled(bool enabled) {
    renderingEnabled_ = enabled;
    UpdateCameraDepthTextureMode();
}

void AmbientOcclusionEffect::UpdateCameraDepthTextureMode() {
    Camera* camera = GetComponent<Camera>();
    if (!camera) return;
    const bool needed = isActiveAndEnabled() && renderingEnabled_;
    const int32_t flags = camera->depthTextureMode();
    // The camera's other flags pass through unchanged.
    camera->SetDepthTextureMode(needed ? flags | DepthTextureMode::DepthNormals
                                       : flags & ~DepthTextureMode::DepthNormals);
}

}  // namespace engine
