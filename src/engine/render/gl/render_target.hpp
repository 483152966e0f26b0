#pragma once

#include "engine/render/bitmap.hpp"
#include "engine/render/gl/gl_name.hpp"

namespace Engine {

/// A picture on the graphics device that can be drawn into.
class RenderTarget final {
public:
    enum class Kind {
        /// Colour only, one sample a pixel.
        Flat,
        /// With depth, and with four samples a pixel where the device has them.
        Multisampled,
    };

    RenderTarget(Kind kind, IVec2 size);

    IVec2 Size() const { return _size; }
    bool IsMultisampled() const { return _kind == Kind::Multisampled; }
    /// Makes it what is drawn into, all of it.
    void Bind() const;

    void ResolveInto(const RenderTarget& flat, Area pixels) const { CopyTo(flat._framebuffer, pixels); }
    void CopyToWindow() const { CopyTo(0, {Vec2(0), _size}); }
    /// Of a flat target.
    Bitmap Read() const;

private:
    void Attach(GLenum attachment, GLuint buffer, GLenum format, int samples);
    void CopyTo(GLuint framebuffer, Area pixels) const;

    Kind _kind;
    IVec2 _size;
    GlFramebuffer _framebuffer;
    GlRenderbuffer _color;
    GlRenderbuffer _depth;
};

} // namespace Engine
