/*
 * Ties the life of a GL object to that of a C++ object, for whichever pair of generating and
 * deleting functions the template is given.
 */
#pragma once

#include <GLES3/gl3.h>

namespace Engine {

/// Owns one GL object. Its context must be current when it dies.
template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class GlName final {
public:
    GlName() { Generate(1, &_name); }
    // A copy would delete the same name twice. This rules out moving too, so containers must
    // construct the object in place.
    GlName(const GlName&) = delete;
    GlName& operator=(const GlName&) = delete;
    ~GlName() { Delete(1, &_name); }

    operator GLuint() const { return _name; }

private:
    GLuint _name = 0;
};

using GlBuffer = GlName<glGenBuffers, glDeleteBuffers>;
using GlVertexArray = GlName<glGenVertexArrays, glDeleteVertexArrays>;
using GlTexture = GlName<glGenTextures, glDeleteTextures>;
using GlFramebuffer = GlName<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlName<glGenRenderbuffers, glDeleteRenderbuffers>;

} // namespace Engine
