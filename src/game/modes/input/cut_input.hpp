#pragma once

#include "game/modes/input/gameplay_input.hpp"
#include "engine/core/event.hpp"

namespace Gameplay::InputStrategy {

/// Reports every step of a swipe.
class CutInput final : public GameplayInput {
public:
    using GameplayInput::GameplayInput;

    void Update() override;

    Vec3 CurrentPosition() const { return _currentPosition; }
    /// During `TouchMoved`, still the point of the frame before.
    Vec3 PreviousPosition() const { return _previousPosition; }

    Event<Vec3> TouchDown;
    Event<Vec3> TouchMoved;
    /// Also after a press on the UI.
    Event<> TouchUp;

private:
    void Press();
    void Hold();
    void Release();

    bool _isInputStarted = false;
    Vec3 _currentPosition{0};
    Vec3 _previousPosition{0};
};

} // namespace Gameplay::InputStrategy
