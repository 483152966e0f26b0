#pragma once

#include "engine/core/math.hpp"

#include <string>

namespace Engine {

/// What the host saw the finger, or the mouse, do. Positions are pixels from the bottom left of the screen.
struct PointerEvent {
    enum class Kind { Press, Move, Release };

    Kind kind;
    Vec2 position;
};

/// The primary pointer and the keys, as they stand in this frame.
namespace Input {

Vec2 PointerPosition();
bool PointerWentDown();
bool IsPointerHeld();
bool PointerWentUp();

/// Keys go by their names: "Z", "F1", "Escape".
bool KeyWentDown(const std::string& key);

/// For the tools' windows: hides from the game the press that began in this frame, up to and with its
/// release, or this frame's keys.
void TakePress();
void TakeKeys();
bool IsPointerHeldByAnyone();

/// For the host. A press and a release each get a frame of their own, however quickly they follow.
void Post(PointerEvent event);
void PostKey(std::string key);

/// For the app: takes this frame's share of what was posted.
void BeginFrame();

} // namespace Input
} // namespace Engine
