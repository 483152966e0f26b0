/*
 * Runs the level editor with two data folders: the app gets the scratch folder, the editor scene
 * the real one. `_scratch` is declared before `_app`, so its path exists when the app is built.
 */
#include "launch/editor_app.hpp"

#include "devtools/editor/editor_scene.hpp"
#include "services/local/device/rumble_haptics.hpp"
#include "services/services.hpp"

namespace Launch {
namespace {

Engine::AppSettings WithDataFolder(Engine::AppSettings settings, const std::filesystem::path& folder) {
    settings.dataFolder = folder;
    return settings;
}

} // namespace

EditorApp::EditorApp(Engine::Host& host, const Engine::AppSettings& settings)
    : _app(host, WithDataFolder(settings, _scratch.Path())) {
    Services::Provide<Services::IHaptics>(std::make_unique<Services::Local::RumbleHaptics>());
    LevelEditor::BuildEditorScene(settings.dataFolder);
}

} // namespace Launch
