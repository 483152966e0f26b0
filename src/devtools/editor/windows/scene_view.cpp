/*
 * Turns mouse input into moved handles and new bands, and draws the handles over the scene. A
 * press records a Drag with the world point and the handles under the mouse; while it lasts,
 * Continue places those handles or draws a provisional line, and on release Finish adds a band if
 * no handle was held. Picking and drawing both go through ToScreen, so what is seen is what can be
 * grabbed. The drawing uses ImGui's background list and therefore lies behind the panels.
 */
#include "devtools/editor/windows/scene_view.hpp"

#include "devtools/baking/level_geometry.hpp"
#include "devtools/editor/editor_camera.hpp"
#include "devtools/editor/level_editor_manager.hpp"
#include "devtools/editor/level_editor_references.hpp"
#include "devtools/editor/previews/nodes_visualization.hpp"
#include "toolkit/kit/look.hpp"
#include "engine/gui/gui.hpp"
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"

namespace LevelEditor {
namespace {

namespace Gui = Engine::Gui;
namespace Input = Engine::Input;
using Gameplay::NodeHeight;

// In pixels.
constexpr float RingRadius = 16;
constexpr float LineReach = 7;
constexpr float LineWidth = 2;
/// Above the messages at the bottom of the view, and clear of the target's card at the top.
constexpr float InvitationHeight = 150;

// In world units.
constexpr float ShortestBand = 1.5f;
constexpr float StepsPerUnit = 100;

ImU32 Packed(Color color) {
    return ImGui::GetColorU32(Gui::ToImGui(color));
}

/// A handle stays where every screen shows it, which also keeps it clear of the panels.
Vec3 Tidied(Vec3 point) {
    // The point is first brought into the play area, then rounded to hundredths: 1.234 becomes
    // 1.23. The flat y is the world's z, and the height is set to NodeHeight whatever it was.
    const Vec2 kept =
        glm::round(Baking::LevelGeometry::IntoPlayArea(Engine::FromAbove(point)) * StepsPerUnit) /
        StepsPerUnit;
    return {kept.x, NodeHeight, kept.y};
}

void DrawLine(Vec2 from, Vec2 to, Color color, float width) {
    ImGui::GetBackgroundDrawList()->AddLine(Gui::FromScreen(from), Gui::FromScreen(to), Packed(color), width);
}

void DrawCentered(const std::string& text, Vec2 pixel, Color color) {
    const ImVec2 size = ImGui::CalcTextSize(text.c_str());
    // Here y grows upwards, while ImGui wants the text's top left corner. A text of 40 by 16
    // centred on (200, 300) starts at (180, 308).
    ImGui::GetBackgroundDrawList()->AddText(Gui::FromScreen(pixel + Vec2(-size.x, size.y) / 2.0f),
                                            Packed(color), text.c_str());
}

} // namespace

void SceneView::Draw() {
    if (Input::PointerWentDown()) {
        _drag = Drag{MousePoint(), HandlesUnderMouse()};
    }
    if (_drag) {
        // Continue also runs in the frame of the release, so the handles get their last position
        // before Finish takes over and the drag is forgotten.
        Continue(*_drag);
    }
    if (_drag && !Input::IsPointerHeld()) {
        Finish(*std::exchange(_drag, std::nullopt));
    }

    // During a drag the held handles stay lit even if the mouse is no longer over them. Otherwise
    // nothing lights up while a panel has the mouse.
    const Handles lit = _drag                             ? _drag->handles
                        : ImGui::GetIO().WantCaptureMouse ? Handles()
                                                          : HandlesUnderMouse();
    for (const Nodes::EditorNodesPair& pair : _references.nodesEditor->Pairs()) {
        DrawPair(pair, lit);
    }
    if (_references.nodesEditor->Pairs().empty()) {
        DrawInvitation();
    }
}

SceneView::Handles SceneView::HandlesUnderMouse() const {
    const Vec2 mouse = Input::PointerPosition();
    Handles ring;
    Handles line;
    float nearest = RingRadius + LineWidth;
    for (const Nodes::EditorNodesPair& pair : _references.nodesEditor->Pairs()) {
        const Handles both{{pair.first, pair.first->Position()}, {pair.second, pair.second->Position()}};
        for (const auto& handle : both) {
            // The limit shrinks with each hit, so the closest ring wins; at equal distance it is
            // the later one, which is also drawn on top.
            if (const float distance = glm::distance(mouse, ToScreen(handle.second)); distance <= nearest) {
                nearest = distance;
                ring = {handle};
            }
        }
        if (Engine::DistanceToSegment(mouse, ToScreen(both[0].second), ToScreen(both[1].second)) <
            LineReach) {
            line = both;
        }
    }
    // A ring goes before a line. Near its end a band's line is within reach too, and preferring it
    // would make a single end impossible to grab.
    return ring.empty() ? line : ring;
}

void SceneView::Continue(const Drag& drag) const {
    // The move is measured from the start of the drag and added to the stored start, so rounding
    // does not build up from frame to frame.
    const Vec3 move = MousePoint() - drag.from;
    for (const auto& [handle, start] : drag.handles) {
        if (handle) {
            // Without any move the handle gets its exact start back, so a mere click does not
            // shift it to the rounding grid.
            handle->Object().SetPosition(move == Vec3(0) ? start : Tidied(start + move));
        }
    }
    if (drag.handles.empty()) {
        DrawLine(ToScreen(drag.from), Input::PointerPosition(), Kit::Palette().ink, 2 * LineWidth);
    }
}

void SceneView::Finish(const Drag& drag) const {
    // Held handles were already placed by Continue. A stroke shorter than ShortestBand adds
    // nothing, so a click on the empty table leaves no band.
    if (drag.handles.empty() && glm::distance(drag.from, MousePoint()) >= ShortestBand) {
        LevelEditorManager& manager = *_references.levelEditorManager;
        const Gameplay::NodesPair pair =
            Baking::LevelGeometry(manager.Snapshot()).Fitted({0, Tidied(drag.from), Tidied(MousePoint())});
        manager.AddBand(pair.firstPosition, pair.secondPosition);
    }
}

void SceneView::DrawPair(const Nodes::EditorNodesPair& pair, const Handles& lit) const {
    const auto isLit = [&](const Ref<Nodes::EditorNode>& node) {
        return std::ranges::count(lit, node, &Handles::value_type::first) > 0;
    };
    const Color color = _references.nodesEditor->GetElementColor(pair.index);
    const bool showsSpheres =
        _references.nodesVisualization->VisualizeType() == NodesVisualizations::NodesVisualizeType::Sphere;
    // In the other views the line is left out unless the whole band is held. One lit end is not
    // enough.
    if (const bool isHeld = isLit(pair.first) && isLit(pair.second); isHeld || showsSpheres) {
        DrawLine(ToScreen(pair.first->Position()), ToScreen(pair.second->Position()), color,
                 isHeld ? 2 * LineWidth : LineWidth);
    }
    for (const Ref<Nodes::EditorNode>& node : {pair.first, pair.second}) {
        const Vec2 pixel = ToScreen(node->Position());
        ImDrawList& canvas = *ImGui::GetBackgroundDrawList();
        canvas.AddCircleFilled(Gui::FromScreen(pixel), RingRadius,
                               Packed(color.WithAlpha(showsSpheres ? 0.3f : 0.85f)));
        canvas.AddCircle(Gui::FromScreen(pixel), RingRadius,
                         Packed(isLit(node) ? Kit::Palette().ink : Engine::Colors::White), 0, LineWidth);
        DrawCentered(std::to_string(pair.index + 1), pixel, Engine::Colors::White);
    }
}

void SceneView::DrawInvitation() const {
    const ImVec2 screen = ImGui::GetIO().DisplaySize;
    DrawCentered("Drag across the sponge to lay a band.", {screen.x / 2, InvitationHeight},
                 Kit::Palette().ink);
}

Vec2 SceneView::ToScreen(Vec3 point) const {
    return _references.editorCamera->GameplayCamera().WorldToScreenPoint(point);
}

Vec3 SceneView::MousePoint() const {
    const Engine::Ray ray =
        _references.editorCamera->GameplayCamera().ScreenPointToRay(Input::PointerPosition());
    // Follows the ray to where its height equals NodeHeight. From a height 8 above that plane,
    // with direction.y at -0.8, the factor is 10. The camera has to look down at the table, as a
    // level ray has no such point.
    return ray.At((NodeHeight - ray.origin.y) / ray.direction.y);
}

} // namespace LevelEditor
