/*
 * Builds the editor's objects and ties them together through one `LevelEditorReferences`. Each
 * part is stored there once it is made, and later parts are built from earlier ones, so the order
 * of the steps matters. The manager follows the parts that it refreshes, and the windows come
 * last. From then on, a change in the nodes editor makes the manager refresh the whole view.
 */
#include "devtools/editor/editor_scene.hpp"

#include "devtools/editor/editor_camera.hpp"
#include "devtools/editor/editor_level_target.hpp"
#include "devtools/editor/editor_stamp.hpp"
#include "devtools/editor/extra_cleaner.hpp"
#include "devtools/editor/level_editor_manager.hpp"
#include "devtools/editor/level_editor_references.hpp"
#include "devtools/editor/previews/nodes_visualization.hpp"
#include "devtools/editor/windows/editor_windows.hpp"
#include "devtools/screenshots/editor_screenshoter.hpp"
#include "game/sponge/sponges_settings.hpp"
#include "game/stage/backdrop.hpp"
#include "engine/assets/resources.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace LevelEditor {
namespace {

using NodesVisualizations::NodesVisualization;

constexpr float ReferenceOpacity = 0.55f;

EditorCamera& MakeView(GameObject& parent, const std::string& theme) {
    GameObject& rig = parent.AddChild("Cameras");
    // Only a starting point: `EditorCamera` moves the cameras once it has a level. `at(0)` throws
    // when the settings list no sponges.
    const Gameplay::GameCameras cameras = Gameplay::MakeGameCameras(
        rig, Gameplay::SpongesSettings::Instance().sponges.at(0).gameplayCameraStartPosition);
    Gameplay::MakeBackdrop(parent, theme, cameras);
    return rig.Add<EditorCamera>(cameras);
}

Engine::SpriteRenderer& MakeReferencePicture(GameObject& parent) {
    GameObject& picture = parent.AddChild("ReferencePicture");
    // A quarter turn about X lays the picture flat. The manager later sets its height and its
    // place in x and z.
    picture.SetRotation(Engine::Euler({90, 0, 0}));
    return picture.Add<Engine::SpriteRenderer>(Engine::Sprite(),
                                               Engine::Colors::White.WithAlpha(ReferenceOpacity));
}

// Reads `nodesEditor` and `spongeEditor` from the references, so both must be set before this is
// called.
void AddPreviews(GameObject& parent, LevelEditorReferences& references) {
    GameObject& lines = parent.AddChild("Lines");
    GameObject& bands = parent.AddChild("Bands");
    references.nodesVisualization = parent.Add<NodesVisualization>(NodesVisualization::Previews{
        .nodesEditor = references.nodesEditor,
        .editorLines = lines.Add<Lines::EditorLines>(),
        .editorSqueezer = parent.Add<EditorSqueezer>(*references.spongeEditor),
        .editorBands = bands.Add<Bands::EditorBands>(),
    });
    // Only what lies under these two objects is swept, so leftovers must be created there and not
    // directly under `parent`.
    references.extraCleaner = parent.Add<ExtraCleaner>(std::vector<Ref<GameObject>>{lines, bands});
}

} // namespace

void BuildEditorScene(const std::filesystem::path& playerFolder) {
    using Gameplay::LevelEditorSettings;
    GameObject& objects = GameObject::Create("EditorObjects");
    auto& references = objects.Add<LevelEditorReferences>();
    // Loaded before the other parts, since the backdrop needs the theme and the nodes editor needs
    // the pair colors.
    references.settings = Engine::Resources::Load<LevelEditorSettings>(LevelEditorSettings::ResourcePath);
    references.editorObjects = objects;
    references.editorCamera = MakeView(objects, references.settings.theme);
    references.editorSprite = MakeReferencePicture(objects);
    references.editorLevelTarget = MakeEditorLevelTarget();
    references.spongeEditor = objects.AddChild("Sponge").Add<SpongeEditor>();
    references.editorStamp = objects.Add<EditorStamp>(*references.spongeEditor);
    references.nodesEditor =
        objects.AddChild("Nodes").Add<Nodes::NodesEditor>(references.settings.pairColors);
    AddPreviews(objects, references);
    // `levelEditorManager` is still unset in the references at this point.
    references.editorScreenshoter = MakeEditorScreenshoter(objects, references, playerFolder / "screenshots");

    auto& manager = objects.AddChild("LevelEditorManager").Add<LevelEditorManager>(references);
    references.levelEditorManager = manager;
    // Moving a handle reaches the sponge, previews and target through this subscription alone.
    references.nodesEditor->Changed.Subscribe(manager, &LevelEditorManager::OnValidate);

    GameObject::Create("Windows").Add<EditorWindows>(references, playerFolder);
}

} // namespace LevelEditor
