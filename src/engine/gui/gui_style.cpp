/*
 * Loads the game's font and palette from its resources and writes them into the current Dear ImGui
 * context. The context must exist already, and the font must be added before the atlas is built.
 * Sizes are set outright, while the colours start from Dear ImGui's light theme and are then
 * painted over by name.
 */
#include "engine/gui/gui_style.hpp"

#include "engine/assets/resources.hpp"
#include "engine/gui/gui.hpp"

namespace Engine {
namespace {

constexpr float FontSize = 16;

void AddFont() {
    // Only the first typeface listed is used; an empty list has no entry to give.
    const JsonReader typeface = Resources::LoadJson("ui/fonts.json").Items().at(0);
    const std::string bytes = Resources::LoadText(typeface.Get<std::string>("file"));
    // The atlas frees it.
    void* copy = std::memcpy(ImGui::MemAlloc(bytes.size()), bytes.data(), bytes.size());
    ImFontAtlas& fonts = *ImGui::GetIO().Fonts;
    ImFontConfig config;
    // Scales the coverage of glyph pixels: an edge pixel of 100 becomes 130, up to a limit of 255,
    // so thin strokes look heavier.
    config.RasterizerMultiply = 1.3f;
    // These ranges hold Latin letters as well as Cyrillic. A character outside them has no glyph
    // in the atlas and shows as the fallback.
    fonts.AddFontFromMemoryTTF(copy, int(bytes.size()), FontSize, &config, fonts.GetGlyphRangesCyrillic());
}

void SetShapes(ImGuiStyle& style) {
    style.WindowPadding = {12, 12};
    style.FramePadding = {8, 5};
    style.ItemSpacing = {8, 6};
    style.WindowRounding = style.PopupRounding = style.ChildRounding = 8;
    style.FrameRounding = style.GrabRounding = style.TabRounding = 6;
    style.ScrollbarSize = 12;
    style.DisabledAlpha = 0.45f;
}

void SetColors(ImGuiStyle& style) {
    const JsonReader palette = Resources::LoadJson("ui/kit.json")["palette"];
    const auto named = [&](const char* name) { return palette.Get<Color>(name); };
    const auto paint = [&](Color color, std::initializer_list<ImGuiCol> parts) {
        for (const ImGuiCol part : parts) {
            style.Colors[part] = Gui::ToImGui(color);
        }
    };
    const Color sand = named("sand");
    const Color sun = named("sun");
    paint(named("ink"), {ImGuiCol_Text});
    paint(named("muted"), {ImGuiCol_TextDisabled, ImGuiCol_ScrollbarGrabActive});
    paint(named("cream"), {ImGuiCol_WindowBg, ImGuiCol_PopupBg});
    paint(Colors::Clear, {ImGuiCol_ScrollbarBg});
    paint(sand, {ImGuiCol_FrameBg, ImGuiCol_TitleBg, ImGuiCol_TitleBgCollapsed, ImGuiCol_MenuBarBg,
                 ImGuiCol_Tab, ImGuiCol_TableHeaderBg});
    paint(Lerp(sand, named("muted"), 0.3f), {ImGuiCol_Border, ImGuiCol_Separator, ImGuiCol_ScrollbarGrab,
                                             ImGuiCol_ScrollbarGrabHovered, ImGuiCol_ResizeGrip});
    // Buttons and headers move from sand to sun as they are hovered and pressed, by 0.35, 0.7 and
    // 1. A channel of 0.8 in sand and 0.4 in sun gives 0.66, 0.52 and 0.4.
    paint(Lerp(sand, sun, 0.35f),
          {ImGuiCol_FrameBgHovered, ImGuiCol_FrameBgActive, ImGuiCol_Button, ImGuiCol_Header});
    paint(Lerp(sand, sun, 0.7f),
          {ImGuiCol_ButtonHovered, ImGuiCol_HeaderHovered, ImGuiCol_TabHovered, ImGuiCol_ResizeGripHovered});
    paint(sun, {ImGuiCol_ButtonActive, ImGuiCol_HeaderActive, ImGuiCol_TitleBgActive, ImGuiCol_TabActive,
                ImGuiCol_ResizeGripActive});
    paint(named("plum"), {ImGuiCol_CheckMark});
    paint(named("plum").WithAlpha(0.4f),
          {ImGuiCol_SliderGrab, ImGuiCol_SliderGrabActive, ImGuiCol_TextSelectedBg});
    // Half transparent, so that the windows behind a modal one stay visible.
    paint(named("dim").WithAlpha(0.5f), {ImGuiCol_ModalWindowDimBg});
}

} // namespace

void ApplyGuiStyle() {
    AddFont();
    // Fills the whole colour table first, because `SetColors` paints only some of its entries.
    // Called after it, this would wipe out the palette.
    ImGui::StyleColorsLight();
    SetShapes(ImGui::GetStyle());
    SetColors(ImGui::GetStyle());
}

} // namespace Engine
