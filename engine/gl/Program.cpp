#include "engine/gl/Program.hpp"

#include <glm/gtc/type_ptr.hpp>
#include <stdexcept>
#include <vector>

namespace engine::gl {
namespace {

GLuint Compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        std::vector<char> log(4096);
        glGetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
        glDeleteShader(shader);
        throw std::runtime_error(std::string("shader does not compile: ") + log.data());
    }
    return shader;
}

}  // namespace

Program::Program(const char* vertexSource, const char* fragmentSource) {
    const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource);
    const GLuint fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource);
    name_ = ProgramName(glCreateProgram());
    glAttachShader(name_.get(), vertex);
    glAttachShader(name_.get(), fragment);
    glLinkProgram(name_.get());
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = 0;
    glGetProgramiv(name_.get(), GL_LINK_STATUS, &ok);
    if (!ok) {
        std::vector<char> log(4096);
        glGetProgramInfoLog(name_.get(), static_cast<GLsizei>(log.size()), nullptr, log.data());
        throw std::runtime_error(std::string("shader program does not link: ") + log.data());
    }
}

void Program::Set(const char* name, const Vector3& value) const {
    glUniform3fv(Uniform(name), 1, glm::value_ptr(value));
}
void Program::Set(const char* name, const Vector4& value) const {
    glUniform4fv(Uniform(name), 1, glm::value_ptr(value));
}
void Program::Set(const char* name, const Matrix4x4& value) const {
    glUniformMatrix4fv(Uniform(name), 1, GL_FALSE, glm::value_ptr(value));
}

}  // namespace engine::gl
