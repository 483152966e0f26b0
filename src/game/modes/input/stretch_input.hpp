#pragma once

#include "game/modes/input/gameplay_input.hpp"
#include "engine/core/event.hpp"

namespace Gameplay::InputStrategy {

/// Reports where a drag begins and where it ends.
class StretchInput final : public GameplayInput {
public:
    using GameplayInput::GameplayInput;

    void Update() override;

    Event<Vec3> Started;
    Event<Vec3> SuccessfullyEnded;
    /// The finger lifted off the touch plane.
    Event<> FailedEnded;
};

} // namespace Gameplay::InputStrategy
