#pragma once

#include "engine/render/screen_layers.hpp"

#include <map>

struct ImDrawList;
struct ImGuiContext;

namespace Engine {

/// Runs Dear ImGui for the enabled `GuiComponent`s. Its triangles go the way of the UI's, so they show in a
/// window and in an offscreen picture alike.
class GuiContext final : public Owner {
public:
    ~GuiContext();

    /// For the app, once `Input` has begun its frame.
    void RunFrame();

    std::map<std::string, Area> widgets;
    std::string tooltip;
    /// The widget pressed last, while the pointer stays on it; 0 for none.
    unsigned pressedWidget = 0;

private:
    void Open();
    void BeginFrame();
    void Collect(UiDrawList* batches);
    void Collect(const ImDrawList& list, UiDrawList& batches);

    ImGuiContext* _context = nullptr;
    bool _isShown = false;
    TexturePtr _fontAtlas;
    MeshPtr _mesh;
    std::string _clipboard;
};

} // namespace Engine
