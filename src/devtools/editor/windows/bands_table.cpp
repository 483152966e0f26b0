/*
 * Draws a row for each handle pair, with its positions, a cut box where it applies and a remove
 * button, and below them the buttons that add a band and fit the handles. Positions go straight to
 * the handles, while adding, removing and fitting go through the manager. A row edits the pair in
 * place, so the pairs must not change while the rows are drawn.
 */
#include "devtools/editor/windows/bands_table.hpp"

#include "devtools/baking/level_geometry.hpp"
#include "devtools/editor/level_editor_manager.hpp"
#include "devtools/editor/level_editor_references.hpp"
#include "devtools/editor/nodes/nodes_editor.hpp"
#include "devtools/editor/windows/fields.hpp"

#include <fmt/format.h>

namespace LevelEditor {
namespace {

namespace Gui = Engine::Gui;
using Gameplay::NodeHeight;

constexpr float CutBoxWidth = 56;
/// Of the bands that the button adds, so that no two lie alike.
constexpr std::array<float, 6> Turns{0, 90, 45, 135, 22.5f, 112.5f};

void DrawPositions(const Nodes::EditorNodesPair& pair) {
    const Vec3 first = pair.first->Position();
    const Vec3 second = pair.second->Position();
    Vec4 numbers{first.x, first.z, second.x, second.z};
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, {2, ImGui::GetStyle().FramePadding.y});
    // Numbers are kept to the play area, as the mouse is.
    if (ImGui::DragFloat4("##positions", &numbers.x, 0.02f, 0, 0, "%.2f")) {
        const Vec2 from = Baking::LevelGeometry::IntoPlayArea({numbers.x, numbers.y});
        const Vec2 to = Baking::LevelGeometry::IntoPlayArea({numbers.z, numbers.w});
        // Both ends are put at NodeHeight, whatever height they had. The move needs no flag here,
        // because each handle notices it in its own Update and raises Moved.
        pair.MoveTo({from.x, NodeHeight, from.y}, {to.x, NodeHeight, to.y});
    }
    ImGui::PopStyleVar();
    Fields::Tooltip("x and z of one end, then of the other. Drag, or click to type.");
}

bool DrawCutBox(Nodes::EditorNodesPair& pair) {
    bool isCut = pair.nodeType == NodeType::Cut;
    const bool hasChanged = ImGui::Checkbox("cut", &isCut);
    Gui::Name(fmt::format("cut {}", pair.index + 1));
    pair.nodeType = isCut ? NodeType::Cut : NodeType::Form;
    // A change of type raises no event, so this result is the only notice of it.
    return hasChanged;
}

void AddBandAcross(LevelEditorManager& manager) {
    const Level::Parameters level = manager.Snapshot();
    const Vec3 middle{0, NodeHeight, 0};
    // The direction follows from how many places the level already has: with none it is 0 degrees,
    // with eight 8 % 6 = 2 gives 45. From the seventh band on the turns repeat.
    const Vec3 along =
        Engine::Euler({0, Turns[level.nodesPairs.size() % Turns.size()], 0}) * Engine::Axis::Forward;
    // One unit to each side of the middle is only a start; Fitted returns the ends that are used.
    const Gameplay::NodesPair pair = Baking::LevelGeometry(level).Fitted({0, middle - along, middle + along});
    manager.AddBand(pair.firstPosition, pair.secondPosition);
}

} // namespace

// Returns true only when a cut box was clicked.
bool DrawBandsTable(LevelEditorManager& manager) {
    Nodes::NodesEditor& nodes = *manager.References().nodesEditor;
    const bool isCutLevel = manager.Level()->LevelParameters().gameMode == Gameplay::GameMode::Cut;
    const float square = ImGui::GetFrameHeight();
    const float gap = ImGui::GetStyle().ItemSpacing.x;
    bool hasChanged = false;
    // Acted on after the loop, since removing a band changes the list that the loop walks over.
    std::optional<int> removed;
    for (Nodes::EditorNodesPair& pair : nodes.Pairs()) {
        // A pair that is already cut keeps its box in other game modes too, so that it can be
        // unticked; the box is gone on the next frame.
        const bool hasCutBox = isCutLevel || pair.nodeType == NodeType::Cut;
        // Keeps the rows apart for ImGui, as their widgets share the same labels.
        ImGui::PushID(pair.index);
        ImGui::AlignTextToFramePadding();
        ImGui::TextColored(Gui::ToImGui(nodes.GetElementColor(pair.index)), "%d", pair.index + 1);
        ImGui::SameLine(square + gap);
        // A negative width leaves that much room on the right. With a square of 20 and a gap of 8,
        // that is 28 for the remove button alone, and 28 + 56 + 8 = 92 with the cut box.
        ImGui::SetNextItemWidth(-(square + gap + (hasCutBox ? CutBoxWidth + gap : 0)));
        DrawPositions(pair);
        if (hasCutBox) {
            ImGui::SameLine();
            hasChanged |= DrawCutBox(pair);
        }
        ImGui::SameLine(ImGui::GetContentRegionMax().x - square);
        // Rows are labelled from 1, but the index kept here counts from 0.
        removed = ImGui::Button("×", {square, square}) ? pair.index : removed;
        Gui::Name(fmt::format("remove {}", pair.index + 1));
        Fields::Tooltip("Remove this band");
        ImGui::PopID();
    }
    if (removed) {
        manager.RemoveBand(*removed);
    }

    const ImVec2 size = Fields::Share(2);
    // A band more than there are colours would make UpdateEditor throw.
    ImGui::BeginDisabled(!nodes.HasRoomForMore());
    if (Gui::Button("Add band", size)) {
        AddBandAcross(manager);
    }
    ImGui::EndDisabled();
    ImGui::SameLine();
    if (Gui::Button("Fit nodes", size)) {
        manager.FitNodes();
    }
    Fields::Tooltip("Slide every handle along its line to just outside the sponge");
    return hasChanged;
}

} // namespace LevelEditor
