#pragma once

#include "engine/render/camera_view.hpp"
#include "engine/render/gl/painter.hpp"
#include "engine/render/gl/render_target.hpp"

#include <functional>
#include <optional>

namespace Engine {

/// Draws the running app with the GL context in which it was made.
///
/// Without a graphics card, multisampling costs more than all else together. So only the rectangle around
/// what writes depth is drawn with it, and with depth; the rest of the screen needs neither.
class FrameRenderer final {
public:
    /// The cameras, the UI and the overlay. The picture is good until the next call.
    const RenderTarget& DrawScreen(IVec2 size);
    const RenderTarget& DrawCamera(const Camera& camera, IVec2 size);

    /// To be called after a frame has been shown, whose picture it spoils. For a few milliseconds it does
    /// what would make a later frame late: it compiles the known `DrawVariant`s, then uploads preloaded
    /// textures.
    void WorkAhead();
    const std::set<DrawVariant>& Variants() const { return _painter.Variants(); }

private:
    using Filter = std::function<bool(const Area& reach)>;

    void DrawViews(const std::vector<CameraView>& views, IVec2 size);
    void DrawPass(const std::vector<CameraView>& views, const Filter& wanted);
    void DrawUi();
    /// Made on first use: it is large, and the first frames have no depth.
    const RenderTarget& Multisampled();
    void Rehearse(const DrawVariant& variant);

    Painter _painter;
    std::optional<RenderTarget> _multisampled;
    std::optional<RenderTarget> _picture;
    /// Read at the first `WorkAhead`.
    std::optional<std::vector<DrawVariant>> _unrehearsed;
};

} // namespace Engine
