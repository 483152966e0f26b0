/*
 * Draws into an off-screen framebuffer backed by renderbuffers and gets the picture out again, by
 * blit or by reading pixels back. A multisampled target has to be resolved into a flat one before
 * its pixels can be read. The methods work through the global GL framebuffer binding and leave it
 * changed, so a caller must bind again what it wants to draw into next.
 */
#include "engine/render/gl/render_target.hpp"

#include <fmt/format.h>

namespace Engine {
namespace {

int SampleCount() {
    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    return std::min(most, 4);
}

} // namespace

RenderTarget::RenderTarget(Kind kind, IVec2 size) : _kind(kind), _size(size) {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    // Zero samples makes the multisample call in Attach allocate ordinary single-sample storage,
    // so one path serves both kinds.
    const int samples = kind == Kind::Multisampled ? SampleCount() : 0;
    Attach(GL_COLOR_ATTACHMENT0, _color, GL_RGBA8, samples);
    if (kind == Kind::Multisampled) {
        Attach(GL_DEPTH_ATTACHMENT, _depth, GL_DEPTH_COMPONENT24, samples);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error(fmt::format("Can't draw a picture of {}x{} pixels.", size.x, size.y));
    }
}

void RenderTarget::Attach(GLenum attachment, GLuint buffer, GLenum format, int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, _size.x, _size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glViewport(0, 0, _size.x, _size.y);
    glDisable(GL_SCISSOR_TEST);
}

void RenderTarget::CopyTo(GLuint framebuffer, Area pixels) const {
    const IVec2 min = pixels.min;
    const IVec2 max = pixels.max;
    // Bind sets the read and the draw framebuffer, and the next line redirects only the draw side,
    // so the order matters. Bind also turns off the scissor test, which would clip the blit.
    Bind();
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    // Source and destination rectangles are the same because GL ES does not scale or shift while
    // it resolves samples.
    glBlitFramebuffer(min.x, min.y, max.x, max.y, min.x, min.y, max.x, max.y, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
}

Bitmap RenderTarget::Read() const {
    Bitmap bitmap(_size);
    Bind();
    glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    // GL returns the bottom row first.
    bitmap.FlipRows();
    bitmap.Unpremultiply();
    return bitmap;
}

} // namespace Engine
