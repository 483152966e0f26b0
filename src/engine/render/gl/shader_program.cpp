/*
 * Builds a GL program from a named pair of shader assets and records its active uniforms, so that
 * values can be matched by name without asking GL again. Everything happens in the constructor:
 * both stages are compiled and attached, the program is linked, and only then are uniforms listed,
 * since their locations exist only after linking.
 */
#include "engine/render/gl/shader_program.hpp"

#include "engine/assets/resources.hpp"
#include "engine/core/fatal_error.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace Engine {
namespace {

using TextBuffer = std::array<char, 512>;

// The GL functions are template arguments because shaders and programs have separate queries with
// the same signatures.
template <auto GetParameter, auto GetLog>
void ThrowUnless(GLenum status, GLuint object, const std::string& asset) {
    GLint succeeded = GL_FALSE;
    GetParameter(object, status, &succeeded);
    if (!succeeded) {
        TextBuffer log{};
        GetLog(object, log.size(), nullptr, log.data());
        // Keeps the whole message on one line.
        std::ranges::replace(log, '\n', ' ');
        throw FatalError(fmt::format("{}: {}", Resources::Path(asset).string(), log.data()));
    }
}

} // namespace

ShaderProgram::ShaderProgram(const std::string& name) : _program(glCreateProgram()) {
    const std::string vertex = "shaders/" + name + ".vert";
    const std::string fragment = "shaders/" + name + ".frag";
    // A shader without a vertex stage of its own shares the standard one.
    Attach(GL_VERTEX_SHADER, Resources::Exists(vertex) ? vertex : "shaders/standard.vert");
    Attach(GL_FRAGMENT_SHADER, fragment);
    glLinkProgram(_program);
    // A link error is reported under the fragment asset, as the vertex stage may be the shared
    // one.
    ThrowUnless<glGetProgramiv, glGetProgramInfoLog>(GL_LINK_STATUS, _program, fragment);
    ListUniforms();
}

ShaderProgram::~ShaderProgram() {
    glDeleteProgram(_program);
}

void ShaderProgram::Attach(GLenum stage, const std::string& asset) {
    const std::string source = fmt::format(
        "#version 300 es\n#define {}\n{}\n#line 1\n{}", stage == GL_VERTEX_SHADER ? "VERTEX" : "FRAGMENT",
        Resources::LoadText("shaders/common.glsl"), Resources::LoadText(asset));
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(_program, shader);
    // It lives on for as long as it is attached.
    glDeleteShader(shader);
    ThrowUnless<glGetShaderiv, glGetShaderInfoLog>(GL_COMPILE_STATUS, shader, asset);
}

void ShaderProgram::ListUniforms() {
    GLint count = 0;
    glGetProgramiv(_program, GL_ACTIVE_UNIFORMS, &count);
    for (GLint index = 0; index < count; ++index) {
        TextBuffer name{};
        GLint arraySize = 0;
        GLenum type = 0;
        // GL reports an array once, under a name that ends in "[0]". Members of uniform blocks are
        // listed too, with location -1.
        glGetActiveUniform(_program, index, name.size(), nullptr, &arraySize, &type, name.data());
        _uniforms.push_back({name.data(), glGetUniformLocation(_program, name.data()), type});
    }
}

} // namespace Engine
