#pragma once

#include "engine/core/math.hpp"

namespace Engine {

/// The size in pixels of the largest rectangle about the screen's centre that lies in the safe area. The UI
/// and the cameras both fit into it, so that a notch can't push the one over the other.
Vec2 ClearScreenSize();

} // namespace Engine
