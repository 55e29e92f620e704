#include "game/world/scene/CamCullingMatrix.hpp"

#include "engine/render/CameraOverrides.hpp"

void CamCullingMatrix::OnPreCull() {
    if (!_camera) return;
    engine::CameraOverrides& overrides = engine::CameraOverrides::Of(*_camera);
    overrides.ResetCullingMatrix();
    engine::Matrix4x4 matrix = engine::CameraOverrides::CullingMatrixOf(*_camera);
    // Rows 0 and 1 of a column-major matrix: every column's x and y.
    for (int column = 0; column < 4; ++column) {
        matrix[column][0] *= 0.5f;
        matrix[column][1] *= 0.5f;
    }
    overrides.SetCullingMatrix(matrix);
}
