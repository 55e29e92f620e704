/*
 * Stores per-camera exceptions in an optional component and answers what culling matrix and shader
 * a camera really uses. Only Of adds the component; the two lookups fall back to the camera's or
 * material's own values when it is absent or unset.
 */
#include "engine/render/CameraOverrides.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/render/Camera.hpp"

namespace engine {

CameraOverrides& CameraOverrides::Of(Camera& camera) {
    if (auto* overrides = camera.GetComponent<CameraOverrides>()) return *overrides;
    return camera.gameObject().AddComponent<CameraOverrides>();
}

Matrix4x4 CameraOverrides::CullingMatrixOf(const Camera& camera) {
    const auto* overrides = camera.GetComponent<CameraOverrides>();
    if (overrides && overrides->cullingMatrix_) return *overrides->cullingMatrix_;
    // Read right to left: world to camera first, then projection.
    return camera.projectionMatrix() * camera.worldToCameraMatrix();
}

// Returns a reference to either the component's string or the argument, so don't pass a temporary
// and keep the result, or hold it across a change of the replacement shader.
const std::string& CameraOverrides::ShaderNameFor(const Camera& camera, const std::string& materialShader) {
    const auto* overrides = camera.GetComponent<CameraOverrides>();
    return overrides && !overrides->replacementShader_.empty() ? overrides->replacementShader_
                                                               : materialShader;
}

void CameraOverrides::SetReplacementShader(std::string shaderName, std::string tag) {
    replacementShader_ = std::move(shaderName);
    replacementTag_ = std::move(tag);
}

}  // namespace engine
