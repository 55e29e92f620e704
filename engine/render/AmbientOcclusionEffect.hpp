#pragma once

#include "engine/core/Component.hpp"

namespace engine {

// Screen-space ambient occlusion on the camera of its object. While the component is enabled and
// its rendering is on, the camera renders the depth and normals the effect reads.
class AmbientOcclusionEffect : public Behaviour {
public:
    bool renderingEnabled() const { return renderingEnabled_; }
    void SetRenderingEnabled(bool enabled);
    // Brings the camera's depth-texture flags in line with the effect.
    void UpdateCameraDepthTextureMode();

protected:
    void OnEnable() override { UpdateCameraDepthTextureMode(); }
    void OnDisable() override { UpdateCameraDepthTextureMode(); }

private:
    bool renderingEnabled_ = true;
};

}  // namespace engine
