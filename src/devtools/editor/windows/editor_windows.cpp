/*
 * Places a panel at each edge of the screen with the scene between them, and leads a request to
 * quit through the questions about unsaved work. Each frame fits the camera to the free middle,
 * then draws the panels, then the scene view if a level is open and not being played, and the
 * prompts last. During play the left panel holds only the tester's controls and the right one is
 * disabled.
 */
#include "devtools/editor/windows/editor_windows.hpp"

#include "devtools/editor/editor_camera.hpp"
#include "devtools/editor/level_editor_references.hpp"
#include "devtools/editor/windows/fields.hpp"
#include "devtools/editor/windows/view_panel.hpp"
#include "engine/host/app.hpp"

namespace LevelEditor {
namespace {

/// Both panels are equally wide, which keeps the middle of the screen in the middle of the scene view.
constexpr float PanelWidth = 350;
// Takes over from PanelWidth on screens narrower than about 1029: at 800 each panel is 272 wide,
// which leaves 256 for the scene.
constexpr float LargestPanelShare = 0.34f;
constexpr float LevelListShare = 0.45f;

/// `side` is 0 for the left of the screen and 1 for the right.
void Panel(const char* name, float side, float width, const Action& content) {
    const ImVec2 screen = ImGui::GetIO().DisplaySize;
    // The side is both the position and the pivot, so at 1 the panel's right edge meets the right
    // edge of the screen, whatever its width.
    ImGui::SetNextWindowPos({side * screen.x, 0}, ImGuiCond_Always, {side, 0});
    ImGui::SetNextWindowSize({width, screen.y});
    ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, 0);
    ImGui::Begin(name, nullptr,
                 ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize |
                     ImGuiWindowFlags_NoBringToFrontOnFocus);
    // Begin has read the rounding by now. Popping it before the content keeps it from reaching
    // child windows and popups.
    ImGui::PopStyleVar();
    content();
    ImGui::End();
}

void Tabs(std::initializer_list<std::pair<const char*, Action>> tabs) {
    if (!ImGui::BeginTabBar("tabs")) {
        return;
    }
    for (const auto& [name, content] : tabs) {
        const bool isShown = ImGui::BeginTabItem(name);
        // Named before the content is drawn, while the tab is still the last widget, and also when
        // the tab is not the chosen one.
        Engine::Gui::Name(name);
        if (isShown) {
            content();
            ImGui::EndTabItem();
        }
    }
    ImGui::EndTabBar();
}

} // namespace

// The windows are built by initialisers in the class that use _manager and _prompts, so those two
// must stay declared above them.
EditorWindows::EditorWindows(LevelEditorReferences& references, const std::filesystem::path& playerFolder)
    : _references(references),
      _manager(*references.levelEditorManager),
      _saveFileTools(playerFolder, _prompts) {}

void EditorWindows::Awake() {
    Engine::App::Current().QuitRequested.Subscribe(*this, &EditorWindows::OnQuitRequested);
}

void EditorWindows::OnQuitRequested(bool* mayQuit) {
    *mayQuit = false;
    // Taken before the level is asked about its changes, so that a count still being typed is
    // among them.
    _inspector.TakeTypedCount();
    // The request itself is refused above, and the app quits from here once nothing is left to
    // ask. With both kinds of unsaved work the user gets two questions: the save file's text
    // first, then the level.
    const Action quit = [this] { _levelList.AfterSavingChanges([] { Engine::App::Current().Quit(); }); };
    if (_saveFileTools.HasUnsavedWork()) {
        _prompts.Ask("The save file's text has changes that are not written.", {{"Drop them", quit}});
    } else {
        quit();
    }
}

void EditorWindows::OnGui() {
    const float screenWidth = ImGui::GetIO().DisplaySize.x;
    const float panelWidth = std::min(PanelWidth, screenWidth * LargestPanelShare);
    const float sceneWidth = screenWidth - 2 * panelWidth;
    _references.editorCamera->KeepWithin(sceneWidth / screenWidth);

    Panel("Left", 0, panelWidth, [this] { DrawLeftPanel(); });
    Panel("Right", 1, panelWidth, [this] { DrawRightPanel(); });
    if (_manager.Level() && !_tester.IsPlaying()) {
        _sceneView.Draw();
    }
    _prompts.Draw(sceneWidth);
}

void EditorWindows::DrawLeftPanel() {
    if (_tester.IsPlaying()) {
        return _tester.DrawControls();
    }
    const Action levels = [this] {
        _levelList.Draw(ImGui::GetWindowHeight() * LevelListShare);
        _tester.DrawStart();
        _checks.Draw();
    };
    Tabs({{"Levels", levels}, {"Configs", [this] { _configTools.Draw(); }}, {"Save file", [this] {
                                                                                 _saveFileTools.Draw();
                                                                             }}});
}

void EditorWindows::DrawRightPanel() {
    if (!_manager.Level()) {
        return Fields::Note("Choose a level from the list, or start a new one.");
    }
    ImGui::BeginDisabled(_tester.IsPlaying());
    DrawViewSwitch(_references);
    Tabs({{"Level", [this] { _inspector.Draw(); }},
          {"Scene", [this] { DrawViewPanel(_references, _prompts); }}});
    ImGui::EndDisabled();
}

} // namespace LevelEditor
