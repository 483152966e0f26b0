/*
 * Posts pointer and key events to the running app and steps it so that they take effect. Functions
 * that take a widget's name let the windows settle through `Sees` before they read its area, and
 * the pointer functions come down to `Point`, which spends one frame on each event.
 */
#include "support/gui_user.hpp"

#include "engine/gui/gui.hpp"
#include "engine/gui/gui_input.hpp"
#include "engine/host/app.hpp"
#include "engine/input/input.hpp"

namespace GuiUser {
namespace {

using Kind = Engine::PointerEvent::Kind;

/// A new window takes a few frames to find its size.
void Settle(int frames = 3) {
    for (int i = 0; i < frames; ++i) {
        Engine::App::Current().Step(1.0f / 60);
    }
}

void Point(Kind kind, Vec2 pixel) {
    Engine::Input::Post({kind, pixel});
    // A frame for each event keeps a press and its release from falling into the same one.
    Settle(1);
}

} // namespace

bool Sees(const std::string& widget) {
    Settle();
    return Engine::Gui::Widgets().contains(widget);
}

void Click(const std::string& widget) {
    if (!Sees(widget)) {
        throw std::runtime_error("No tool shows \"" + widget + '"');
    }
    // A field's area takes in the label to its right.
    const auto area = Engine::Gui::Widgets().at(widget);
    // Stays within 12 pixels of the left edge, off the label: an area 200 wide is clicked at 12,
    // one 10 wide at its middle, 5.
    ClickAt({area.min.x + std::min(area.Size().x / 2, 12.0f), area.Center().y});
}

std::string Hover(const std::string& widget) {
    if (!Sees(widget)) {
        throw std::runtime_error("No tool shows \"" + widget + '"');
    }
    Point(Kind::Move, Engine::Gui::Widgets().at(widget).Center());
    // Dear ImGui waits a moment before it shows a tooltip.
    Settle(60);
    return Engine::Gui::ShownTooltip();
}

void ClickAt(Vec2 pixel) {
    Drag(pixel, pixel);
}

void Drag(Vec2 from, Vec2 to) {
    Point(Kind::Move, from);
    Point(Kind::Press, from);
    // The stop halfway makes the pointer travel while pressed instead of jumping to the end.
    Point(Kind::Move, (from + to) / 2.0f);
    Point(Kind::Move, to);
    Point(Kind::Release, to);
    Settle();
}

void Type(const std::string& widget, const std::string& text, const std::string& then) {
    Click(widget);
    Engine::GuiInput& keyboard = Engine::Static<Engine::GuiInput>();
    // Selects the old text and deletes it, as the new text would otherwise be added to it.
    keyboard.PostKey("A", {.control = true});
    keyboard.PostKey("Backspace", {});
    keyboard.PostText(text);
    if (!then.empty()) {
        keyboard.PostKey(then, {});
    }
    // The keys were posted together with no frame in between, so the GUI gets several frames to
    // work through them.
    Settle(8);
}

void Press(const std::string& key) {
    Engine::Static<Engine::GuiInput>().PostKey(key, {});
    Settle(8);
}

} // namespace GuiUser
