/*
 * Draws the current app's screen, or one camera's view, with a GL context that is made at first
 * need. The methods that draw or free GL objects hold a `ContextKeeper` while the device's context
 * is current. Reading back goes through the render target that the renderer returns.
 */
#include "engine/host/offscreen_renderer.hpp"

#include "engine/host/app.hpp"
#include "engine/render/gl/frame_renderer.hpp"
#include "engine/render/gl/gl_window.hpp"

namespace Engine {

struct OffscreenRenderer::Device {
    // This body runs before the members go, so the renderer, destroyed ahead of the window, frees
    // its objects in the right context.
    ~Device() { window.MakeCurrent(); }

    const RenderTarget& DrawScreen() { return renderer.DrawScreen(App::Current().GetHost().ScreenSize()); }

    GlWindow window;
    FrameRenderer renderer;
};

OffscreenRenderer::OffscreenRenderer() = default;

OffscreenRenderer::~OffscreenRenderer() {
    const GlWindow::ContextKeeper keeper;
    _device.reset();
}

void OffscreenRenderer::DrawFrame() {
    const GlWindow::ContextKeeper keeper;
    GetDevice().DrawScreen();
    _device->renderer.WorkAhead();
    glFinish();
}

std::set<DrawVariant> OffscreenRenderer::Variants() const {
    return _device ? _device->renderer.Variants() : std::set<DrawVariant>();
}

Bitmap OffscreenRenderer::CaptureScreen() {
    const GlWindow::ContextKeeper keeper;
    return GetDevice().DrawScreen().Read();
}

Bitmap OffscreenRenderer::Capture(const Camera& camera, IVec2 size) {
    const GlWindow::ContextKeeper keeper;
    return GetDevice().renderer.DrawCamera(camera, size).Read();
}

OffscreenRenderer::Device& OffscreenRenderer::GetDevice() {
    if (!_device) {
        _device = std::make_unique<Device>();
    }
    _device->window.MakeCurrent();
    return *_device;
}

} // namespace Engine
