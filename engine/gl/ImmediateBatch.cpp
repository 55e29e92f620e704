/*
 * Gathers triangles in a CPU array and sends them to the device in one draw call when the texture
 * changes, a new run begins or the caller flushes. Begin comes first, because it gives the shader
 * programs their projection and sets the draw call counter. A flush draws with the GL state of
 * that moment, so callers flush before they change blending or scissoring.
 */
#include "engine/gl/ImmediateBatch.hpp"

#include <cstddef>
#include <string>

#include "engine/gl/ShaderSources.hpp"

namespace engine::gl {
namespace {

Program BatchProgram(bool textured, bool flatColor) {
    return Program(shaders::kBatchVertex, shaders::kBatchFragment,
                   std::string("#define TEXTURED ") + (textured ? "1" : "0") + "\n#define FLAT_COLOR " +
                       (flatColor ? "1" : "0") + "\n");
}

}  // namespace

// The order matters to Flush, which computes the index: 2 for textured plus 1 for flat colour.
ImmediateBatch::ImmediateBatch()
    : programs_{BatchProgram(false, false), BatchProgram(false, true), BatchProgram(true, false),
                BatchProgram(true, true)},
      vertexArray_(MakeVertexArray()),
      buffer_(MakeBuffer()) {
    glBindVertexArray(vertexArray_.get());
    glBindBuffer(GL_ARRAY_BUFFER, buffer_.get());
    const auto stride = static_cast<GLsizei>(sizeof(BatchVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(BatchVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(BatchVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(BatchVertex, color)));
    glBindVertexArray(0);
    // A sampler bound to a unit overrides the texture's own settings, so a texture that repeats on
    // meshes can be clamped here without being changed.
    GLuint sampler = 0;
    glGenSamplers(1, &sampler);
    clampSampler_ = Sampler(sampler);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

void ImmediateBatch::Begin(const Matrix4x4& viewProjection, int& drawCalls) {
    // Triangles left over belong to the previous projection and counter, so they go out before
    // either is replaced.
    Flush();
    // The counter's address is kept, so the integer must outlive the flushes up to the next Begin.
    drawCalls_ = &drawCalls;
    for (size_t i = 0; i < programs_.size(); ++i) {
        programs_[i].Use();
        programs_[i].Set("uViewProjection", viewProjection);
        if (i >= kTexturedPrograms) programs_[i].Set("uTexture", 0);
    }
}

void ImmediateBatch::SetTexture(GLuint texture) {
    if (texture == texture_) return;
    Flush();
    texture_ = texture;
}

void ImmediateBatch::Quad(const std::array<Vector3, 4>& corners, const std::array<Vector2, 4>& uv,
                          const Color& color) {
    const Vector4 c{color.r, color.g, color.b, color.a};
    const BatchVertex v[4] = {
        {corners[0], uv[0], c}, {corners[1], uv[1], c}, {corners[2], uv[2], c}, {corners[3], uv[3], c}};
    Triangle(v[0], v[1], v[2]);
    Triangle(v[0], v[2], v[3]);
}

void ImmediateBatch::Triangle(const BatchVertex& a, const BatchVertex& b, const BatchVertex& c) {
    vertices_.insert(vertices_.end(), {a, b, c});
    // One triangle with differing corners moves the whole batch to the blended program; triangles
    // of one colour each may still differ from one another.
    blendedColors_ = blendedColors_ || a.color != b.color || a.color != c.color;
}

void ImmediateBatch::Flush() {
    if (vertices_.empty()) return;
    // A textured batch without blended colours uses 2 + 1, program 3.
    programs_[(texture_ == kNoTexture ? 0 : kTexturedPrograms) + (blendedColors_ ? 0 : 1)].Use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glBindSampler(0, clampSampler_.get());
    glBindVertexArray(vertexArray_.get());
    glBindBuffer(GL_ARRAY_BUFFER, buffer_.get());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(BatchVertex)),
                 vertices_.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    glBindVertexArray(0);
    // Left bound, the sampler would also clamp whatever is drawn next from unit 0.
    glBindSampler(0, 0);
    if (drawCalls_) ++*drawCalls_;
    vertices_.clear();
    blendedColors_ = false;
}

}  // namespace engine::gl
