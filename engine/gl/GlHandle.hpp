/*
 * Gives OpenGL object names an owner that frees them on destruction, much as unique_ptr does for
 * pointers. The deleting function is a template argument, so the kinds of object are distinct
 * types and a handle stores nothing but the name. A handle must be destroyed while a context that
 * holds its object is current.
 */
#pragma once

#include <epoxy/gl.h>

#include <utility>

namespace engine::gl {

// Owns one OpenGL object name; `Delete(name)` frees it. Moves only.
template <void (*Delete)(GLuint)>
class GlHandle {
public:
    GlHandle() = default;
    explicit GlHandle(GLuint name) : name_(name) {}
    ~GlHandle() {
        // Zero means nothing is owned; moved-from handles hold it, so a name is freed once.
        if (name_) Delete(name_);
    }
    GlHandle(GlHandle&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
    GlHandle& operator=(GlHandle&& other) noexcept {
        // Without this check, moving a handle onto itself would delete the object and keep its
        // dead name.
        if (this != &other) {
            if (name_) Delete(name_);
            name_ = std::exchange(other.name_, 0);
        }
        return *this;
    }
    GlHandle(const GlHandle&) = delete;
    GlHandle& operator=(const GlHandle&) = delete;

    GLuint get() const { return name_; }
    explicit operator bool() const { return name_ != 0; }

private:
    GLuint name_ = 0;
};

// The gl functions are reached through pointers resolved at run time, which cannot be template
// arguments; plain functions like these can.
inline void DeleteBuffer(GLuint name) {
    glDeleteBuffers(1, &name);
}
inline void DeleteVertexArray(GLuint name) {
    glDeleteVertexArrays(1, &name);
}
inline void DeleteTexture(GLuint name) {
    glDeleteTextures(1, &name);
}
inline void DeleteFramebuffer(GLuint name) {
    glDeleteFramebuffers(1, &name);
}
inline void DeleteRenderbuffer(GLuint name) {
    glDeleteRenderbuffers(1, &name);
}
inline void DeleteSampler(GLuint name) {
    glDeleteSamplers(1, &name);
}
inline void DeleteProgram(GLuint name) {
    glDeleteProgram(name);
}

using Buffer = GlHandle<DeleteBuffer>;
using VertexArray = GlHandle<DeleteVertexArray>;
using TextureName = GlHandle<DeleteTexture>;
using Framebuffer = GlHandle<DeleteFramebuffer>;
using Renderbuffer = GlHandle<DeleteRenderbuffer>;
using ProgramName = GlHandle<DeleteProgram>;
using Sampler = GlHandle<DeleteSampler>;

inline Buffer MakeBuffer() {
    GLuint name = 0;
    glGenBuffers(1, &name);
    return Buffer(name);
}
inline VertexArray MakeVertexArray() {
    GLuint name = 0;
    glGenVertexArrays(1, &name);
    return VertexArray(name);
}
inline TextureName MakeTexture() {
    GLuint name = 0;
    glGenTextures(1, &name);
    return TextureName(name);
}

}  // namespace engine::gl
