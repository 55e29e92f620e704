#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/render/Camera.hpp"

// Widens its camera's culling volume to twice the view's width and height, so that objects just
// outside the picture are not culled.
class CamCullingMatrix : public engine::Behaviour, public engine::CameraRenderCallbacks {
public:
    engine::Ref<engine::Camera> _camera;

    void OnPreCull() override;
};
