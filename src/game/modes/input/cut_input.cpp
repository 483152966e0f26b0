/*
 * Turns the pointer's state into the events of a swipe, once for each call of Update. A release is
 * settled before a press, so a swipe left open is closed before the next one starts. Press opens
 * the swipe, and Hold runs only while it is open.
 */
#include "game/modes/input/cut_input.hpp"

#include "toolkit/extensions/input_helper.hpp"
#include "engine/input/input.hpp"

namespace Gameplay::InputStrategy {

void CutInput::Update() {
    const bool wentDown = Engine::Input::PointerWentDown();
    const bool isHeld = Engine::Input::IsPointerHeld();
    // A finger that lifted while input was blocked has ended its swipe all the same.
    if (Engine::Input::PointerWentUp() || (_isInputStarted && (wentDown || !isHeld))) {
        Release();
    }
    if (wentDown) {
        Press();
    } else if (isHeld && _isInputStarted) {
        Hold();
    }
}

void CutInput::Press() {
    if (!InputHelper::IsPointerOverUIElement()) {
        _isInputStarted = true;
        _previousPosition = _currentPosition = PointUnderPointer().value_or(Vec3(0));
        TouchDown.Raise(_currentPosition);
    }
}

void CutInput::Hold() {
    _currentPosition = PointUnderPointer().value_or(Vec3(0));
    // A shorter step leaves _previousPosition alone, so slow drift adds up until it is reported.
    if (glm::distance(_currentPosition, _previousPosition) >= 1e-5f) {
        TouchMoved.Raise(_currentPosition);
        _previousPosition = _currentPosition;
    }
}

void CutInput::Release() {
    _isInputStarted = false;
    TouchUp.Raise();
}

} // namespace Gameplay::InputStrategy
