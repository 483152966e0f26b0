#pragma once

#include "engine/host/offscreen_renderer.hpp"
#include "engine/render/camera.hpp"

namespace Utilities {

/// Draws what one camera sees into a PNG file.
class Screenshoter final : public Engine::Component {
public:
    Screenshoter(Engine::Camera& camera, std::filesystem::path folder)
        : _camera(camera), _folder(std::move(folder)) {}

    const std::filesystem::path& Folder() const { return _folder; }

    /// Replaces `fileName`.png in the folder, and returns its path. Throws for a name that leads elsewhere.
    std::filesystem::path TakeScreenshot(const std::string& fileName);

    Engine::IVec2 size{1024, 1024};
    /// Leaves clear what the scene does not cover.
    bool transparentScreenshot = false;

private:
    Engine::Bitmap Capture();

    Ref<Engine::Camera> _camera;
    std::filesystem::path _folder;
    Engine::OffscreenRenderer _renderer;
};

} // namespace Utilities
