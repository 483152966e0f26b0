/*
 * Draws the view buttons and the panel for the camera, the reference picture and screenshots.
 * Nothing is kept here between frames: each control reads its value from the editor's objects and
 * writes a change straight back to them. Changes to the reference picture are gathered and passed
 * to the manager together, while work that may fail goes through Prompts.
 */
#include "devtools/editor/windows/view_panel.hpp"

#include "devtools/editor/assets_helper.hpp"
#include "devtools/editor/editor_camera.hpp"
#include "devtools/editor/level_editor_manager.hpp"
#include "devtools/editor/level_editor_references.hpp"
#include "devtools/editor/previews/nodes_visualization.hpp"
#include "devtools/editor/windows/fields.hpp"
#include "devtools/editor/windows/prompts.hpp"
#include "devtools/screenshots/editor_screenshoter.hpp"
#include "toolkit/kit/look.hpp"
#include "engine/assets/resources.hpp"

namespace LevelEditor {
namespace {

namespace Gui = Engine::Gui;
using NodesVisualizations::NodesVisualizeType;

constexpr std::pair<const char*, NodesVisualizeType> Views[] = {
    {"Nodes", NodesVisualizeType::Sphere},
    {"Lines", NodesVisualizeType::DrawLines},
    {"Dents", NodesVisualizeType::DeformationWithoutBands},
    {"Final", NodesVisualizeType::DeformationWithBands},
};
constexpr auto CameraPositions = std::to_array<std::string_view>({"Away", "Near"});

void DrawCamera(EditorCamera& camera) {
    Fields::Heading("Camera");
    // The choice edits a copy, so the camera changes only through its setter, and only when
    // another position was picked.
    if (auto position = camera.PositionType(); Fields::Choice("Position Type", position, CameraPositions)) {
        camera.SetPositionType(position);
    }
}

void DrawReference(LevelEditorManager& manager, Prompts& prompts) {
    constexpr const char* Folder = SpriteReferencesEditor::ReferencesPath;
    SpriteReferencesEditor& reference = manager.spriteReferencesEditor;
    Fields::Heading("Reference picture");
    Fields::Note("An SVG or PNG to trace a shape from.");
    bool hasChanged = Fields::Asset("Picture", reference.referenceSprite, [] {
        return Gameplay::Utilities::AssetsHelper::GetAssetsAtPath(Folder);
    });
    // Joined with |= rather than ||, which would skip drawing the later controls in a frame where
    // an earlier one had changed.
    hasChanged |= Fields::Row("Position", [&](const char* id) {
        // Equal limits of 0 mean no limits to ImGui. Dragging by 50 pixels moves the picture by 1.
        return ImGui::DragFloat2(id, &reference.position.x, 0.02f, 0, 0, "%.2f");
    });
    hasChanged |= Fields::Slider("Scale", reference.scale, 0.1f, 3);
    const ImVec2 size = Fields::Share(2);
    if (Gui::Button("Reset", size)) {
        reference.Reset();
        hasChanged = true;
    }
    ImGui::SameLine();
    if (Gui::Button("Open references", size)) {
        prompts.OpenFolder(Engine::Resources::Path(Folder));
    }
    // Validated once after all the controls, and before the problem is read below, so that the
    // text shown belongs to the new values.
    if (hasChanged) {
        manager.OnValidate();
    }
    if (!manager.ReferenceProblem().empty()) {
        Fields::Paragraph(manager.ReferenceProblem(), Fields::ErrorColor());
    }
}

void DrawScreenshot(EditorScreenshoter& screenshoter, Prompts& prompts) {
    Fields::Heading("Screenshot");
    ImGui::Checkbox("Transparent background", &screenshoter.Screenshoter().transparentScreenshot);
    Gui::Name("Transparent background");
    const ImVec2 size = Fields::Share(2);
    if (Gui::Button("Take screenshot", size)) {
        // Without a level there is no path, so value() throws and Try shows an error instead of
        // "Saved as".
        prompts.Try([&] { prompts.Tell("Saved as " + screenshoter.TakeScreenshot().value().string()); });
    }
    ImGui::SameLine();
    if (Gui::Button("Open screenshots", size)) {
        prompts.OpenFolder(screenshoter.Screenshoter().Folder());
    }
}

} // namespace

void DrawViewSwitch(LevelEditorReferences& references) {
    const ImVec2 size = Fields::Share(std::size(Views));
    for (const auto& [name, type] : Views) {
        const bool isShown = type == references.nodesVisualization->VisualizeType();
        if (isShown ? Gui::Button(name, Kit::Palette().plum, size) : Gui::Button(name, size)) {
            references.nodesVisualization->SetVisualizeType(type);
        }
        ImGui::SameLine();
    }
    // Each button, the last included, asks for the next item on its own line; this ends the row so
    // that what follows starts below it.
    ImGui::NewLine();
}

void DrawViewPanel(LevelEditorReferences& references, Prompts& prompts) {
    DrawCamera(*references.editorCamera);
    DrawReference(*references.levelEditorManager, prompts);
    DrawScreenshot(*references.editorScreenshoter, prompts);
}

} // namespace LevelEditor
