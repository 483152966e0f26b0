#pragma once

#include "engine/core/owner.hpp"

#include <functional>

namespace Gameplay {

/// How a mark on the sponge draws the eye: it starts clear, fades half in after a moment, and then swells
/// and pales for as long as `owner` lasts.
void Blink(const Engine::Owner& owner, std::function<void(float)> setAlpha);

} // namespace Gameplay
