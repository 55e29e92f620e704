#pragma once

#include <string>
#include <string_view>

#include "engine/gl/GlHandle.hpp"
#include "engine/math/Vector.hpp"

namespace engine::gl {

// A linked vertex and fragment shader pair. A compile or link failure throws with the driver's log:
// the sources are ours, so it is a programming error.
class Program {
public:
    // `defines` ("#define NAME VALUE" lines) go after each source's version line.
    Program(const char* vertexSource, const char* fragmentSource, std::string_view defines = {});

    void Use() const { glUseProgram(name_.get()); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(name_.get(), name); }
    void Set(const char* name, int value) const { glUniform1i(Uniform(name), value); }
    void Set(const char* name, float value) const { glUniform1f(Uniform(name), value); }
    void Set(const char* name, const Vector3& value) const;
    void Set(const char* name, const Vector4& value) const;
    void Set(const char* name, const Matrix4x4& value) const;

private:
    ProgramName name_;
};

}  // namespace engine::gl
