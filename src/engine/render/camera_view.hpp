#pragma once

#include "engine/render/camera.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/viewpoint.hpp"

namespace Engine {

/// What one camera has to draw in this frame.
struct CameraView {
    struct Entry {
        DrawItem item;
        /// The pixels beyond which it draws nothing.
        Area reach;
    };

    CameraView(const Camera& camera, IVec2 screenSize);

    /// The views of the enabled cameras, in the order in which they are drawn.
    static std::vector<CameraView> OfAllCameras(IVec2 screenSize);

    CameraSettings settings;
    Viewpoint viewpoint;
    /// In the order in which they are drawn, without those that are empty or off the screen.
    std::vector<Entry> entries;
};

} // namespace Engine
