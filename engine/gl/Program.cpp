/*
 * Builds a GL program from two sources and sets its uniforms. The constructor puts the same
 * defines into both sources, compiles each, links them and throws with the driver's log on
 * failure. The setters look a uniform up by name on each call and write to whichever program is in
 * use, so Use() has to come first.
 */
#include "engine/gl/Program.hpp"

#include <glm/gtc/type_ptr.hpp>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine::gl {
namespace {

// The source with `defines` after its first line, the version.
std::string WithDefines(std::string_view source, std::string_view defines) {
    // GLSL wants the version line ahead of everything else, so the defines go in after it. A
    // source of a single line is returned unchanged, without the defines.
    const size_t lineEnd = source.find('\n');
    if (defines.empty() || lineEnd == std::string_view::npos) return std::string(source);
    std::string text(source.substr(0, lineEnd + 1));
    text += defines;
    // Without this break the last define would swallow the source's next line.
    if (defines.back() != '\n') text += '\n';
    text += source.substr(lineEnd + 1);
    return text;
}

GLuint Compile(GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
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

Program::Program(const char* vertexSource, const char* fragmentSource, std::string_view defines) {
    const GLuint vertex = Compile(GL_VERTEX_SHADER, WithDefines(vertexSource, defines));
    const GLuint fragment = Compile(GL_FRAGMENT_SHADER, WithDefines(fragmentSource, defines));
    name_ = ProgramName(glCreateProgram());
    glAttachShader(name_.get(), vertex);
    glAttachShader(name_.get(), fragment);
    glLinkProgram(name_.get());
    // An attached shader is only marked here; GL frees it once the program lets go of it.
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
    // GL_FALSE because glm already stores matrices by column, as GL reads them.
    glUniformMatrix4fv(Uniform(name), 1, GL_FALSE, glm::value_ptr(value));
}

}  // namespace engine::gl
