#pragma once

#include "engine/tween/tween.hpp"

namespace Engine {

/// Hands `apply` a value that swings from 0 towards 1 and back, `vibrato` times a second and ever less far.
/// With an `elasticity` of 1 it swings as far below 0, with 0 not at all.
Tween Punch(const Owner& owner, float duration, int vibrato, float elasticity,
            std::function<void(float)> apply);

} // namespace Engine
