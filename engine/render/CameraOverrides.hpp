#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/math/Vector.hpp"

namespace engine {

class Camera;

// What a camera does differently from its defaults, on the camera's object: a culling matrix of
// its own, which decides what the camera sees, and a shader that replaces every material's.
class CameraOverrides final : public Component {
public:
    // The camera's overrides, added when it has none yet.
    static CameraOverrides& Of(Camera& camera);

    // The world-to-clip matrix culling uses: the one set, else projection times world-to-camera.
    static Matrix4x4 CullingMatrixOf(const Camera& camera);
    // The shader a material of this shader is drawn with by the camera.
    static const std::string& ShaderNameFor(const Camera& camera, const std::string& materialShader);

    const std::optional<Matrix4x4>& cullingMatrix() const { return cullingMatrix_; }
    void SetCullingMatrix(const Matrix4x4& matrix) { cullingMatrix_ = matrix; }
    void ResetCullingMatrix() { cullingMatrix_.reset(); }

    // The tag is kept for the shader to pick its passes; an empty name draws the materials' own.
    const std::string& replacementShader() const { return replacementShader_; }
    const std::string& replacementTag() const { return replacementTag_; }
    void SetReplacementShader(std::string shaderName, std::string tag);
    void ResetReplacementShader() { SetReplacementShader({}, {}); }

private:
    std::optional<Matrix4x4> cullingMatrix_;
    std::string replacementShader_;
    std::string replacementTag_;
};

}  // namespace engine
