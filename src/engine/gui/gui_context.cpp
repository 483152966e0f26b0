/*
 * Runs a Dear ImGui frame for the enabled tools and turns its draw lists into the engine's own
 * mesh and batches. `RunFrame` feeds the input, lets the tools draw and ends with `Render`; the
 * overlay event then reaches `Collect`, which reads the draw data left behind. The context, font
 * atlas and mesh are made in the first frame that has a tool enabled, and are kept for later ones.
 */
#include "engine/gui/gui_context.hpp"

#include "engine/core/debug.hpp"
#include "engine/core/time.hpp"
#include "engine/gui/gui.hpp"
#include "engine/gui/gui_component.hpp"
#include "engine/gui/gui_input.hpp"
#include "engine/gui/gui_style.hpp"
#include "engine/host/app.hpp"
#include "engine/input/input.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/enabled_components.hpp"

#include <imgui_internal.h>

namespace Engine {
namespace {

/// Dear ImGui insists that time passes.
constexpr float ShortestFrame = 1e-4f;

TexturePtr BuildFontAtlas(ImFontAtlas& fonts) {
    unsigned char* pixels = nullptr;
    IVec2 size;
    fonts.GetTexDataAsRGBA32(&pixels, &size.x, &size.y);
    Bitmap bitmap(size);
    // Dear ImGui keeps the pixels it hands out, hence the copy. The count is in bytes, not in
    // pixels.
    std::copy_n(pixels, bitmap.pixels.size() * sizeof(Bitmap::Pixel), &bitmap.pixels.front().x);
    bitmap.FlipRows();
    return Texture::FromBitmap(std::move(bitmap), {.mipmaps = false});
}

} // namespace

GuiContext::~GuiContext() {
    if (_context) {
        ImGui::DestroyContext(_context);
    }
}

void GuiContext::RunFrame() {
    const std::vector<GuiComponent*>& enabled = EnabledComponents<GuiComponent>::All();
    widgets.clear();
    _isShown = !enabled.empty();
    if (!_isShown) {
        // Strokes posted meanwhile would otherwise pile up and be typed into the next tool that
        // opens.
        return Static<GuiInput>().Clear();
    }
    BeginFrame();
    // A tool may enable, disable and destroy others.
    for (GuiComponent* component : std::vector(enabled)) {
        // Checked at each tool's turn, since one before it in the copied list may have switched it
        // off.
        if (component->IsActiveAndEnabled() && !Debug::Guarded([&] { component->OnGui(); })) {
            // A tool that failed midway may have left windows or groups open. Closing them lets
            // the next tool and `Render` find balanced stacks.
            ImGui::ErrorCheckEndFrameRecover(nullptr);
        }
    }
    ImGui::Render();
}

void GuiContext::Open() {
    _context = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.ConfigWindowsMoveFromTitleBarOnly = true;
    io.ConfigDragClickToInputText = true;
    // The getter returns a bare pointer, so the text needs a home that outlives the call.
    io.ClipboardUserData = &_clipboard;
    io.SetClipboardTextFn = [](void*, const char* text) { App::Current().GetHost().SetClipboard(text); };
    io.GetClipboardTextFn = [](void* buffer) {
        return (*static_cast<std::string*>(buffer) = App::Current().GetHost().Clipboard()).c_str();
    };
    ApplyGuiStyle();
    // Comes after the style, which adds the font that the atlas is built from.
    _fontAtlas = BuildFontAtlas(*io.Fonts);
    _mesh = Mesh::Create();
    ScreenLayers::CollectOverlay().Subscribe(*this, [this](UiDrawList* batches) { Collect(batches); });
}

void GuiContext::BeginFrame() {
    if (!_context) {
        Open();
    }
    ImGuiIO& io = ImGui::GetIO();
    const Vec2 screen = App::Current().GetHost().ScreenSize();
    io.DisplaySize = {screen.x, screen.y};
    io.DeltaTime = std::max(Time::UnscaledDeltaTime(), ShortestFrame);
    Static<GuiInput>().Feed();
    ImGui::NewFrame();
    tooltip.clear();

    // `NewFrame` has just worked out what the windows want, so these checks can't move above it.
    if (io.WantCaptureMouse && Input::PointerWentDown()) {
        Input::TakePress();
    }
    if (io.WantCaptureKeyboard) {
        Input::TakeKeys();
    }
}

void GuiContext::Collect(UiDrawList* batches) {
    // The draw data outlives its frame; without this check, the last picture of a closed tool
    // would stay on the screen.
    if (_isShown) {
        _mesh->Edit().Clear();
        const ImDrawData& data = *ImGui::GetDrawData();
        for (const ImDrawList* list : std::span(data.CmdLists, data.CmdListsCount)) {
            Collect(*list, *batches);
        }
    }
}

void GuiContext::Collect(const ImDrawList& list, UiDrawList& batches) {
    MeshData& mesh = _mesh->Edit();
    // Each list counts its indices from 0, but the lists share one mesh. After 100 vertices and
    // 150 indices, index 3 becomes 103 and a command at offset 6 starts at 156. Both sizes must be
    // read before anything is appended.
    const auto firstVertex = static_cast<std::uint32_t>(mesh.positions.size());
    const auto firstIndex = static_cast<int>(mesh.indices.size());
    for (const ImDrawVert& vertex : list.VtxBuffer) {
        const ImVec4 color = ImGui::ColorConvertU32ToFloat4(vertex.col);
        mesh.positions.emplace_back(Gui::ToScreen(vertex.pos), 0);
        mesh.uvs.emplace_back(vertex.uv.x, vertex.uv.y);
        mesh.colors.push_back({color.x, color.y, color.z, color.w});
    }
    for (const ImDrawIdx index : list.IdxBuffer) {
        mesh.indices.push_back(firstVertex + index);
    }
    for (const ImDrawCmd& command : list.CmdBuffer) {
        const ImVec4 clip = command.ClipRect;
        // The clip holds left, top, right and bottom from the top of the screen, so w goes into
        // the lower corner. The command's own texture is not read: text and plain shapes alike
        // sample the font atlas.
        batches.push_back({_mesh, Material::Transparent(Colors::White, _fontAtlas),
                           Area{Gui::ToScreen({clip.x, clip.w}), Gui::ToScreen({clip.z, clip.y})},
                           IndexRange{firstIndex + int(command.IdxOffset), int(command.ElemCount)}});
    }
}

} // namespace Engine
