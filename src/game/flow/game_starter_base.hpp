#pragma once

#include "engine/scene/component.hpp"

namespace Gameplay::Core {

/// What a play mode calls when its win or fail sequence is over.
class GameStarterBase : public Engine::Component {
public:
    /// Starts the level at the current index.
    virtual void StartLevel() = 0;
};

} // namespace Gameplay::Core
