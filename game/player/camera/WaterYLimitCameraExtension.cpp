/*
 * Adds an upward correction to the camera state when the camera's point lies under the water
 * height.
 */
#include "game/player/camera/WaterYLimitCameraExtension.hpp"

void WaterYLimitCameraExtension::PostPipelineStage(engine::VirtualCamera&, engine::CameraStage stage,
                                                   engine::CameraState& state, float) {
    // Starts from the corrected position, so earlier corrections count.
    if (stage == engine::CameraStage::Body)
        state.positionCorrection += ConfinePoint(state.correctedPosition());
}

engine::Vector3 WaterYLimitCameraExtension::ConfinePoint(const engine::Vector3& point) const {
    if (point.y >= waterLevel.y) return engine::Vector3(0.0f);
    // At level 1 a point at height 0.4 is lifted by 0.6.
    return {0.0f, waterLevel.y - point.y, 0.0f};
}
