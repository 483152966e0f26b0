#pragma once

#include <GLES3/gl3.h>

#include <string>
#include <vector>

namespace Engine {

/// A linked pair of shaders from assets/shaders.
class ShaderProgram final {
public:
    struct Uniform {
        std::string name;
        GLint location = -1;
        GLenum type = 0;
    };

    /// A shader that does not compile is a `FatalError`.
    explicit ShaderProgram(const std::string& name);
    ShaderProgram(const ShaderProgram&) = delete;
    ~ShaderProgram();

    void Use() const { glUseProgram(_program); }
    /// Those that its code really reads.
    const std::vector<Uniform>& Uniforms() const { return _uniforms; }

private:
    void Attach(GLenum stage, const std::string& asset);
    void ListUniforms();

    GLuint _program;
    std::vector<Uniform> _uniforms;
};

} // namespace Engine
