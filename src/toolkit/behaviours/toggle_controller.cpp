/*
 * Holds a boolean and shows it through an animator, cross-fading on a change and then telling the
 * listeners.
 */
#include "toolkit/behaviours/toggle_controller.hpp"

namespace {

const char* StateOf(bool on) {
    return on ? "On" : "Off";
}

} // namespace

void ToggleController::OnEnable() {
    _sbjAnimator->Play(StateOf(Value()), 1);
}

void ToggleController::SetValue(bool on) {
    if (on == Value() && _isInit) {
        return;
    }
    _isInit = true;
    const Engine::AnimatorState* left = _sbjAnimator->CurrentState();
    // For a state of 2 seconds, a `transitionDuration` of 0.1 gives a fade of 0.2 seconds.
    const float unit = _settings.useNormalizedTime && left ? left->duration : 1;
    _sbjAnimator->CrossFade(StateOf(on), _settings.transitionDuration * unit);
    // Stored before the event is raised, so that listeners who ask `Value` get the new one.
    _settings.value = on;
    OnValueChanged.Raise(on);
}
