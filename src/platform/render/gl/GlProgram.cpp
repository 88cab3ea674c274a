/*
 * Turns a vertex and a fragment source into one linked program, then hands out its uniform
 * locations. Build puts the same head before both sources, compiles each, links them, and on
 * failure deletes the GL objects it made and returns null with the log in error. Uniform asks GL
 * once per name and answers from a map after that.
 */
#include "platform/render/gl/GlProgram.h"

#include <epoxy/gl.h>
#include <fmt/format.h>

#include <vector>

namespace Veltra {

namespace {

std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram)
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // GL's length counts the closing zero and is 0 when there is no log; the one zeroed byte then
    // still gives a valid empty string.
    std::vector<char> text(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    if (isProgram)
        glGetProgramInfoLog(object, length, nullptr, text.data());
    else
        glGetShaderInfoLog(object, length, nullptr, text.data());
    return std::string(text.data());
}

// Returns 0, which GL never uses for a shader, when the source does not compile; otherwise the
// caller has to delete the shader.
GLuint Compile(GLenum stage, const std::string& source, std::string& error) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    error = InfoLog(shader, false);
    glDeleteShader(shader);
    return 0;
}

}  // namespace

std::string GlProgram::Prelude(Dialect dialect) {
    if (dialect == Dialect::Es300) return "#version 300 es\nprecision highp float;\nprecision highp int;\n";
    return "#version 330 core\n";
}

std::unique_ptr<GlProgram> GlProgram::Build(std::string_view name, Dialect dialect, std::string_view defines,
                                            std::string_view vertexSource, std::string_view fragmentSource,
                                            std::string& error) {
    // GLSL wants #version ahead of any other code, so the defines come after the prelude.
    const std::string head = Prelude(dialect) + std::string(defines);
    std::string stageError;
    const GLuint vertex = Compile(GL_VERTEX_SHADER, head + std::string(vertexSource), stageError);
    if (vertex == 0) {
        error = fmt::format("shader '{}': the vertex stage does not compile: {}", name, stageError);
        return nullptr;
    }
    const GLuint fragment = Compile(GL_FRAGMENT_SHADER, head + std::string(fragmentSource), stageError);
    if (fragment == 0) {
        glDeleteShader(vertex);
        error = fmt::format("shader '{}': the fragment stage does not compile: {}", name, stageError);
        return nullptr;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // An attached shader is only marked here; GL frees it when the program is deleted.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        // The log belongs to the program, so it is read before the delete.
        error = fmt::format("shader '{}' does not link: {}", name, InfoLog(program, true));
        glDeleteProgram(program);
        return nullptr;
    }
    return std::unique_ptr<GlProgram>(new GlProgram(program));
}

GlProgram::~GlProgram() { glDeleteProgram(id_); }

void GlProgram::Use() const { glUseProgram(id_); }

// Locations stay fixed after linking, so a cached one holds; a -1 is cached too.
int GlProgram::Uniform(const char* name) {
    const auto found = uniforms_.find(std::string_view(name));
    if (found != uniforms_.end()) return found->second;
    const int location = glGetUniformLocation(id_, name);
    uniforms_.emplace(name, location);
    return location;
}

}  // namespace Veltra
