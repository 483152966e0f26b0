/*
 * Queues posted keys and text and plays them to Dear ImGui in the order they came. `Feed` must run
 * before `NewFrame`, which reads the state that it sets. What doesn't fit into one frame waits in
 * `_strokes` for a later one.
 */
#include "engine/gui/gui_input.hpp"

#include "engine/gui/gui.hpp"
#include "engine/input/input.hpp"

namespace Engine {
namespace {

// Posted names must match these exactly; `FeedStrokes` drops a key that isn't listed.
constexpr std::pair<ImGuiKey, std::string_view> Keys[] = {
    {ImGuiKey_Tab, "Tab"},
    {ImGuiKey_LeftArrow, "Left"},
    {ImGuiKey_RightArrow, "Right"},
    {ImGuiKey_UpArrow, "Up"},
    {ImGuiKey_DownArrow, "Down"},
    {ImGuiKey_PageUp, "PageUp"},
    {ImGuiKey_PageDown, "PageDown"},
    {ImGuiKey_Home, "Home"},
    {ImGuiKey_End, "End"},
    {ImGuiKey_Delete, "Delete"},
    {ImGuiKey_Backspace, "Backspace"},
    {ImGuiKey_Enter, "Return"},
    {ImGuiKey_KeyPadEnter, "Keypad Enter"},
    {ImGuiKey_Escape, "Escape"},
    {ImGuiKey_A, "A"},
    {ImGuiKey_C, "C"},
    {ImGuiKey_V, "V"},
    {ImGuiKey_X, "X"},
    {ImGuiKey_Y, "Y"},
    {ImGuiKey_Z, "Z"},
};

void Hold(GuiInput::Modifiers modifiers) {
    ImGui::GetIO().KeyCtrl = modifiers.control;
    ImGui::GetIO().KeyShift = modifiers.shift;
}

} // namespace

void GuiInput::PostKey(std::string key, Modifiers modifiers) {
    _strokes.push_back({.key = std::move(key), .modifiers = modifiers});
}

void GuiInput::PostText(std::string text) {
    _strokes.push_back({.text = std::move(text)});
}

void GuiInput::Feed() {
    ImGuiIO& io = ImGui::GetIO();
    io.MousePos = Gui::FromScreen(Input::PointerPosition());
    io.MouseDown[ImGuiMouseButton_Left] = Input::IsPointerHeldByAnyone();
    // Taken out as it is read, so that one turn of the wheel scrolls only once.
    io.MouseWheel = std::exchange(_wheel, 0.0f);
    Hold(_modifiers);

    // A key must be seen up before it can go down again.
    bool wasKeyDown = false;
    for (const auto& [key, name] : Keys) {
        // Maps each key to itself, so that `KeysDown` can be indexed by `ImGuiKey`.
        io.KeyMap[key] = key;
        wasKeyDown |= std::exchange(io.KeysDown[key], false);
    }
    // The frame after a key only releases it, and text waits too: two posts of "A" go down in
    // frames 1 and 3.
    if (!wasKeyDown) {
        FeedStrokes();
    }
}

void GuiInput::FeedStrokes() {
    ImGuiIO& io = ImGui::GetIO();
    for (; !_strokes.empty(); _strokes.pop_front()) {
        const Stroke& stroke = _strokes.front();
        io.AddInputCharactersUTF8(stroke.text.c_str());
        const auto known = std::ranges::find(Keys, stroke.key, [](const auto& key) { return key.second; });
        if (known != std::end(Keys)) {
            // With text already queued this frame, the key stays at the front for the next: "ab"
            // and then "Return" takes two frames.
            if (io.InputQueueCharacters.empty()) {
                io.KeysDown[known->first] = true;
                // The modifiers held when the key was posted replace the current ones for this
                // frame. Read them before the pop, which destroys `stroke`.
                Hold(stroke.modifiers);
                _strokes.pop_front();
            }
            return;
        }
    }
}

void GuiInput::Clear() {
    _strokes.clear();
    _wheel = 0;
}

} // namespace Engine
