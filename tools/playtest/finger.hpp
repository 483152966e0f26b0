#pragma once

#include "engine/ui/event_system.hpp"

#include <optional>

namespace Playtest {

class Session;

/// The driver's only way to act on the game: pointer events at pixels.
class Finger final {
public:
    explicit Finger(Session& session) : _session(session) {}

    /// Each of these takes a frame.
    void Press(Vec2 pixel);
    void MoveTo(Vec2 pixel, int frames = 1);
    void Release();

    void Tap(Vec2 pixel);
    void Drag(Vec2 from, Vec2 to);
    /// Fails when the widget is hidden or covered.
    void Tap(const std::string& widget);

    /// What can be tapped now, the topmost first.
    static std::vector<Engine::Widget> Widgets();
    static std::optional<Engine::Widget> FindWidget(const std::string& name);
    /// Whether the UI would catch a touch there.
    static bool IsCovered(Vec2 pixel);

    /// Where a point of the level is on the screen. Fails outside the game's scene.
    static Vec2 PixelOf(Vec3 point);
    /// The same for a point of the touch plane, given by its x and z.
    static Vec2 PixelOf(Vec2 point);

private:
    Session& _session;
    Vec2 _position{0};
};

} // namespace Playtest
