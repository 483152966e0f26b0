#pragma once

#include "devtools/editor/level_editor_settings.hpp"

namespace Engine {
class SpriteRenderer;
}

namespace LevelEditor {

class EditorCamera;
class EditorLevelTarget;
class EditorScreenshoter;
class EditorStamp;
class ExtraCleaner;
class LevelEditorManager;
class SpongeEditor;

namespace Nodes {
class NodesEditor;
}

namespace NodesVisualizations {
class NodesVisualization;
}

/// Where the parts of the editor's scene find each other.
class LevelEditorReferences final : public Engine::Component {
public:
    /// Searches the scene, inactive objects included. Throws when it is not the editor's.
    static LevelEditorReferences& Instance();

    Gameplay::LevelEditorSettings settings;
    Ref<LevelEditorManager> levelEditorManager;
    Ref<SpongeEditor> spongeEditor;
    Ref<Nodes::NodesEditor> nodesEditor;
    Ref<NodesVisualizations::NodesVisualization> nodesVisualization;
    Ref<EditorStamp> editorStamp;
    Ref<EditorLevelTarget> editorLevelTarget;
    Ref<EditorCamera> editorCamera;
    Ref<Engine::SpriteRenderer> editorSprite;
    Ref<EditorScreenshoter> editorScreenshoter;
    Ref<ExtraCleaner> extraCleaner;
    /// All that is hidden while the tester runs.
    Ref<GameObject> editorObjects;
};

} // namespace LevelEditor
