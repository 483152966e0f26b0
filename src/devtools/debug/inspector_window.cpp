/*
 * Shows the running scene as a tree and, below it, the place and components of the object picked
 * there. The tree is gathered from the scene in each frame, so it follows objects as they come and
 * go. A click stores the picked object, and as the tree is drawn before the details, they show it
 * in the same frame.
 */
#include "devtools/debug/inspector_window.hpp"

#include "engine/core/time.hpp"
#include "engine/gui/gui.hpp"
#include "engine/ui/rect_transform.hpp"

namespace ExQiv::Core::UI::Debugging {
namespace {

/// The share of the window's height that the tree takes.
constexpr float TreeShare = 0.68f;

// Climbs from each component to the top of its hierarchy, so an object without components is
// reached only through a relative that has one. Only the last entry is compared, which relies on
// the components of one hierarchy coming in a row: tops A, A, B give A, B.
std::vector<GameObject*> TopLevelObjects() {
    std::vector<GameObject*> objects;
    for (const Engine::Component* component : Engine::Scene::Current().FindAll<Engine::Component>(true)) {
        GameObject* top = &component->Object();
        while (top->Parent()) {
            top = top->Parent();
        }
        if (objects.empty() || objects.back() != top) {
            objects.push_back(top);
        }
    }
    return objects;
}

ImVec4 TextColor(bool isRunning) {
    return ImGui::GetStyleColorVec4(isRunning ? ImGuiCol_Text : ImGuiCol_TextDisabled);
}

void DrawPlace(const GameObject& object) {
    if (const auto* rect = object.Find<RectTransform>()) {
        const Engine::Area area = rect->ScreenArea();
        ImGui::Text("%.0f x %.0f pixels at %.0f, %.0f", area.Size().x, area.Size().y, area.min.x, area.min.y);
    } else {
        const Vec3 position = object.Position();
        ImGui::Text("At %.2f, %.2f, %.2f", position.x, position.y, position.z);
    }
}

void DrawDetails(const GameObject& object) {
    ImGui::Text("%s (%s)", object.Name().c_str(), object.IsActiveInHierarchy() ? "active" : "inactive");
    DrawPlace(object);
    for (const Engine::Component* component : object.Components()) {
        const std::string type = Engine::FullTypeName(typeid(*component));
        ImGui::Bullet();
        ImGui::TextColored(TextColor(component->IsActiveAndEnabled()), "%s", type.c_str());
        Engine::Gui::Name(type);
    }
}

} // namespace

void InspectorWindow::DrawContent() {
    const Engine::Scene& scene = Engine::Scene::Current();
    ImGui::Text("Scene %s: %d objects, %.0f frames a second, time scale %g", scene.ActiveName().c_str(),
                scene.ObjectCount(), ImGui::GetIO().Framerate, Engine::Time::Scale());

    // A width of 0 takes what is left. Of 1000 pixels in height the tree gets 680, and the details
    // below fill the rest.
    ImGui::BeginChild("tree", {0, ImGui::GetContentRegionAvail().y * TreeShare}, true);
    for (GameObject* object : TopLevelObjects()) {
        DrawBranch(*object);
    }
    ImGui::EndChild();

    ImGui::BeginChild("details", {}, true, ImGuiWindowFlags_HorizontalScrollbar);
    if (_picked) {
        DrawDetails(*_picked);
    } else {
        ImGui::TextDisabled("Pick an object to see its components.");
    }
    ImGui::EndChild();
}

void InspectorWindow::DrawBranch(GameObject& object) {
    const ImGuiTreeNodeFlags flags = ImGuiTreeNodeFlags_SpanAvailWidth |
                                     (object.ChildCount() == 0 ? ImGuiTreeNodeFlags_Leaf : 0) |
                                     (_picked == Ref<GameObject>(object) ? ImGuiTreeNodeFlags_Selected : 0);
    ImGui::PushStyleColor(ImGuiCol_Text, TextColor(object.IsActiveInHierarchy()));
    // The object's address serves as the ID, so siblings of the same name open and close
    // separately. The name goes through "%s" because a percent sign in it would otherwise be read
    // as a format.
    const bool isOpen = ImGui::TreeNodeEx(&object, flags, "%s", object.Name().c_str());
    // Undone before the children are drawn, since each picks its colour by its own state.
    ImGui::PopStyleColor();
    Engine::Gui::Name(object.Name());
    if (ImGui::IsItemClicked()) {
        _picked = object;
    }
    if (isOpen) {
        for (GameObject* child : object.Children()) {
            DrawBranch(*child);
        }
        // Due only for a node that was reported open, which ImGui also does for leaves.
        ImGui::TreePop();
    }
}

} // namespace ExQiv::Core::UI::Debugging
