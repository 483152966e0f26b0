#pragma once

#include "engine/scene/transform.hpp"
#include "engine/tween/tween.hpp"

#include <chrono>
#include <vector>

namespace Extensions {

// Both leave an empty or ended tween alone.
void SafeKill(const Engine::Tween& tween, bool complete = false);
void SafeComplete(const Engine::Tween& tween, bool withCallbacks = true);

/// Moves in straight lines from where the object is through `path`. `speed` gives the time for the stretch
/// from the first point of `path` to its last.
Engine::Tween DOPathWithSpeed(Engine::Transform& transform, std::vector<Vec3> path, float speed);

/// Turns and moves to where `location` is now. Returns the move.
Engine::Tween DOLocate(Engine::Transform& transform, const Engine::Transform& location, float duration);

/// Lets a routine wait for a span of real time: `co_await WaitFor(300ms)`.
WaitForSeconds WaitFor(std::chrono::duration<float> span);

/// Waits in real time for as long as `tween` is set to play, whatever becomes of it.
WaitForSeconds WaitFor(const Engine::Tween& tween);

} // namespace Extensions
