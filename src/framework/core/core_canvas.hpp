#pragma once

#include "engine/scene/component.hpp"

namespace ExQiv::Core::UI {

/// The canvas that lies over every scene and holds the framework's shared screens.
class CoreCanvas final : public Engine::Component {};

} // namespace ExQiv::Core::UI
