/*
 * Renders one camera offscreen and saves the picture as a PNG, with a clear background for the
 * shot when transparency is asked for.
 */
#include "devtools/screenshots/screenshoter.hpp"

#include "engine/core/debug.hpp"

namespace Utilities {

std::filesystem::path Screenshoter::TakeScreenshot(const std::string& fileName) {
    if (fileName.find_first_of("/\\") != std::string::npos) {
        throw std::runtime_error('"' + fileName + "\" can't be the name of a file");
    }
    const std::filesystem::path path = _folder / (fileName + ".png");
    Capture().SavePng(path);
    Engine::Debug::Log("Screenshot saved on [" + path.string() + "]");
    return path;
}

Engine::Bitmap Screenshoter::Capture() {
    // The changes below are made on the camera itself, so all its settings are copied first and
    // put back after the shot.
    const Engine::CameraSettings usual = _camera->settings;
    if (transparentScreenshot) {
        _camera->settings.clearFlags = Engine::ClearFlags::SolidColor;
        _camera->settings.backgroundColor = Engine::Colors::Clear;
    }
    Engine::Bitmap picture = _renderer.Capture(*_camera, size);
    _camera->settings = usual;
    return picture;
}

} // namespace Utilities
