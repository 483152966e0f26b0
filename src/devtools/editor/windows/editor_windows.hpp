#pragma once

#include "devtools/editor/windows/checks_panel.hpp"
#include "devtools/editor/windows/config_tools.hpp"
#include "devtools/editor/windows/inspector.hpp"
#include "devtools/editor/windows/level_list.hpp"
#include "devtools/editor/windows/prompts.hpp"
#include "devtools/editor/windows/save_file_tools.hpp"
#include "devtools/editor/windows/scene_view.hpp"
#include "devtools/editor/windows/tester_panel.hpp"
#include "engine/gui/gui_component.hpp"

namespace LevelEditor {

/// Lays out the editor: levels and tools on the left, the level's fields on the right, the scene between.
class EditorWindows final : public Engine::GuiComponent {
public:
    EditorWindows(LevelEditorReferences& references, const std::filesystem::path& playerFolder);

    /// What the user is being told.
    const std::string& Message() const { return _prompts.Message(); }

    void OnGui() override;

private:
    void Awake() override;
    void OnQuitRequested(bool* mayQuit);

    void DrawLeftPanel();
    void DrawRightPanel();

    LevelEditorReferences& _references;
    LevelEditorManager& _manager;
    Prompts _prompts;
    LevelList _levelList{_manager, _prompts};
    TesterPanel _tester{_references, _prompts};
    ChecksPanel _checks{_manager};
    Inspector _inspector{_manager, _prompts};
    SceneView _sceneView{_references};
    ConfigTools _configTools{_prompts};
    SaveFileTools _saveFileTools;
};

} // namespace LevelEditor
