#pragma once

#include "engine/render/bitmap.hpp"
#include "engine/render/draw_variant.hpp"

#include <memory>

namespace Engine {

class Camera;

/// Draws the running app without a window or a display. It makes its GL context on first use, and may outlive
/// one app and draw the next. It also works beside a `WindowHost`.
class OffscreenRenderer final {
public:
    OffscreenRenderer();
    ~OffscreenRenderer();

    /// Draws the screen as a window would, with the work ahead, and waits until the device has finished.
    void DrawFrame();
    /// Draws the screen and reads it back.
    Bitmap CaptureScreen();
    /// What one camera sees, enabled or not, without the UI.
    Bitmap Capture(const Camera& camera, IVec2 size);

    /// All that it has drawn or rehearsed.
    std::set<DrawVariant> Variants() const;

private:
    struct Device;
    Device& GetDevice();

    std::unique_ptr<Device> _device;
};

} // namespace Engine
