#pragma once

#include "engine/scene/component.hpp"

namespace Engine {

/// Cuts off the picture and the touches of all that is on and under its object at the object's rectangle.
class RectMask final : public Component {};

} // namespace Engine
