/*
 * Plays a single finger on the screen by posting pointer events. Press, MoveTo and Release each
 * post an event and step the session so that the game handles it, and taps and drags are made of
 * these three. They share the last position, which is where a move starts and where a release
 * happens. The static methods find widgets and turn points of the level into pixels.
 */
#include "playtest/finger.hpp"

#include "playtest/failure.hpp"
#include "playtest/session.hpp"
#include "game/level/nodes_pair.hpp"
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"

namespace Playtest {

using Engine::EventSystem;
using Kind = Engine::PointerEvent::Kind;

void Finger::Press(Vec2 pixel) {
    _position = pixel;
    Engine::Input::Post({Kind::Press, pixel});
    _session.Step();
}

// Goes to `pixel` in equal steps, one a frame: 120 pixels in 12 frames are 10 at a time, with the
// last step exactly on the target. With 0 frames nothing is posted and the finger stays put.
void Finger::MoveTo(Vec2 pixel, int frames) {
    // A copy, since the loop overwrites _position and each step is measured from the start.
    const Vec2 start = _position;
    for (int frame = 1; frame <= frames; ++frame) {
        _position = Engine::Lerp(start, pixel, float(frame) / float(frames));
        Engine::Input::Post({Kind::Move, _position});
        _session.Step();
    }
}

void Finger::Release() {
    Engine::Input::Post({Kind::Release, _position});
    _session.Step();
}

void Finger::Tap(Vec2 pixel) {
    Press(pixel);
    Release();
}

// Takes 14 frames: one to press, 12 to move and one to release.
void Finger::Drag(Vec2 from, Vec2 to) {
    constexpr int DragFrames = 12;
    Press(from);
    MoveTo(to, DragFrames);
    Release();
}

void Finger::Tap(const std::string& widget) {
    const auto found = FindWidget(widget);
    if (!found) {
        throw Failure("\"" + widget + "\" is hidden or covered");
    }
    Tap(found->area.Center());
}

std::vector<Engine::Widget> Finger::Widgets() {
    return EventSystem::Current() ? EventSystem::Current()->TappableWidgets() : std::vector<Engine::Widget>();
}

// The list has the topmost widget first, so that one wins when several share a name. The result is
// a copy, as the list ends with this call.
std::optional<Engine::Widget> Finger::FindWidget(const std::string& name) {
    const std::vector<Engine::Widget> widgets = Widgets();
    const auto found = std::ranges::find(widgets, name, &Engine::Widget::name);
    return found == widgets.end() ? std::nullopt : std::optional(*found);
}

bool Finger::IsCovered(Vec2 pixel) {
    return EventSystem::Current() && !EventSystem::Current()->RaycastAll(pixel).empty();
}

Vec2 Finger::PixelOf(Vec3 point) {
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) {
        throw Failure("no level is on the screen");
    }
    return camera->WorldToScreenPoint(point);
}

Vec2 Finger::PixelOf(Vec2 point) {
    // The point's y is the level's z; the height is that of the nodes.
    return PixelOf(Vec3(point.x, Gameplay::NodeHeight, point.y));
}

} // namespace Playtest
