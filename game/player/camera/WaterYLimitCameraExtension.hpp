#pragma once

#include "engine/camera/VirtualCamera.hpp"
#include "engine/math/Vector.hpp"

// Keeps its virtual camera above the water: after the body stage a camera below the water height
// is lifted back to it.
class WaterYLimitCameraExtension : public engine::VirtualCameraExtension {
public:
    engine::Vector3 waterLevel{0.0f, 1.0f, 0.0f};  // only the height counts

    void PostPipelineStage(engine::VirtualCamera& camera, engine::CameraStage stage,
                           engine::CameraState& state, float deltaTime) override;
    // The lift a camera at this point would get.
    engine::Vector3 ConfinePoint(const engine::Vector3& point) const;
};
