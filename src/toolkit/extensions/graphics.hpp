#pragma once

#include "engine/text/text.hpp"

namespace Extensions {

void SetColorA(Engine::Graphic& graphic, float a);

/// Counts from one number to another in `source`; see `ToDottedString`.
Engine::Tween DONumberIncrease(Engine::Text& source, int fromValue, int toValue, float duration);

} // namespace Extensions
