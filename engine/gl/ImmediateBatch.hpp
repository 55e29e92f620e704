#pragma once

#include <array>
#include <vector>

#include "engine/gl/GlHandle.hpp"
#include "engine/gl/Program.hpp"
#include "engine/math/Color.hpp"
#include "engine/math/Vector.hpp"

namespace engine::gl {

struct BatchVertex {
    Vector3 position;
    Vector2 uv;
    Vector4 color;
};

// Textured, coloured triangles gathered on the CPU and drawn in one call per texture: sprites,
// particles, line strips and the interface, sampled without repeating.
class ImmediateBatch {
public:
    ImmediateBatch();

    // Starts a run of drawing with this projection; the draw calls made are counted into `drawCalls`.
    void Begin(const Matrix4x4& viewProjection, int& drawCalls);
    // Later triangles show plain colour, without a texture's cost for each pixel.
    static constexpr GLuint kNoTexture = 0;
    // Later triangles use this texture (or none); switching textures draws what was gathered.
    void SetTexture(GLuint texture);
    // Two triangles over four corners in order around the quad, with their texture coordinates.
    void Quad(const std::array<Vector3, 4>& corners, const std::array<Vector2, 4>& uv, const Color& color);
    void Triangle(const BatchVertex& a, const BatchVertex& b, const BatchVertex& c);
    // Draws what was gathered.
    void Flush();

private:
    // Plain colour first, then textured; in each pair, colours blended across triangles, then one
    // colour per triangle (taken from a corner, not interpolated for each pixel).
    static constexpr size_t kTexturedPrograms = 2;
    std::array<Program, 4> programs_;
    VertexArray vertexArray_;
    Buffer buffer_;
    Sampler clampSampler_;  // sprites and the interface do not repeat their pictures
    std::vector<BatchVertex> vertices_;
    GLuint texture_ = kNoTexture;
    bool blendedColors_ = false;  // a gathered triangle's corners differ in colour
    int* drawCalls_ = nullptr;
};

}  // namespace engine::gl
