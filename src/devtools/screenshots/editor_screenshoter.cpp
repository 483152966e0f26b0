/*
 * Takes screenshots of the current level, named after its ID and the view shown, through a
 * portrait camera made for the purpose. The factory puts the camera, the plain screenshoter and
 * this wrapper on one object, so they live and go together.
 */
#include "devtools/screenshots/editor_screenshoter.hpp"

#include "devtools/editor/level_editor_manager.hpp"
#include "devtools/editor/level_editor_references.hpp"
#include "devtools/editor/previews/nodes_visualization.hpp"
#include "devtools/screenshots/portrait_camera.hpp"
#include "game/sponge/sponges_settings.hpp"

#include <fmt/format.h>

namespace LevelEditor {
namespace {

/// In the order of `NodesVisualizeType`.
constexpr std::array ViewNames{"Default", "Lines", "Final", "Deformed"};

} // namespace

std::optional<std::filesystem::path> EditorScreenshoter::TakeScreenshot() {
    const LevelEditorManager& manager = *_references.levelEditorManager;
    if (!manager.Level()) {
        return std::nullopt;
    }
    // With ID 7 and a view whose value is 1, the name is "Level [7] Lines". A view beyond the
    // table makes at() throw.
    const char* view =
        ViewNames.at(static_cast<std::size_t>(_references.nodesVisualization->VisualizeType()));
    return _screenshoter->TakeScreenshot(fmt::format("Level [{}] {}", manager.ID(), view));
}

EditorScreenshoter& MakeEditorScreenshoter(GameObject& parent, LevelEditorReferences& references,
                                           const std::filesystem::path& folder) {
    // The camera stands where the first sponge's gameplay camera starts, so the settings must hold
    // at least one sponge.
    Engine::Camera& camera = ::Utilities::MakePortraitCamera(
        parent, Gameplay::SpongesSettings::Instance().sponges.at(0).gameplayCameraStartPosition);
    GameObject& object = camera.Object();
    return object.Add<EditorScreenshoter>(references, object.Add<::Utilities::Screenshoter>(camera, folder));
}

} // namespace LevelEditor
