#pragma once

#include "engine/render/gl/painter.hpp"
#include "engine/render/gl/render_target.hpp"

#include <optional>

namespace Engine {

class Camera;

/// Draws the running app with the GL context in which it was made.
class FrameRenderer final {
public:
    /// The cameras, the UI and the overlay. The picture is good until the next call.
    const RenderTarget& DrawScreen(IVec2 size);
    const RenderTarget& DrawCamera(const Camera& camera, IVec2 size);

private:
    void DrawCameras(const std::vector<const Camera*>& cameras, IVec2 size);
    void DrawView(const Camera& camera);
    void DrawUi();

    Painter _painter;
    std::optional<RenderTarget> _multisampled;
    std::optional<RenderTarget> _picture;
};

} // namespace Engine
