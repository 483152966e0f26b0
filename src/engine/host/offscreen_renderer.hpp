#pragma once

#include "engine/render/bitmap.hpp"

#include <memory>

namespace Engine {

class Camera;

/// Draws the running app without a window or a display. It makes its GL context on first use, and may outlive
/// one app and draw the next. It also works beside a `WindowHost`.
class OffscreenRenderer final {
public:
    OffscreenRenderer();
    ~OffscreenRenderer();

    /// Draws the screen as it stands, and waits until the device has finished.
    void DrawFrame();
    /// Draws the screen and reads it back.
    Bitmap CaptureScreen();
    /// What one camera sees, enabled or not, without the UI.
    Bitmap Capture(const Camera& camera, IVec2 size);

private:
    struct Device;
    Device& GetDevice();

    std::unique_ptr<Device> _device;
};

} // namespace Engine
