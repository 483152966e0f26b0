/*
 * Plays a turn and the pause after it as one sequence, and on stopping puts back the rotation
 * saved in `Awake`.
 */
#include "toolkit/animations/loop_rotation_animation.hpp"

namespace LumoGames::UI {

void LoopRotationAnimation::Play(bool shouldUseDelay) {
    _sequence.Kill();
    _sequence = Engine::Sequence(*this)
                    .Append(Object()
                                .TweenLocalRotation(Engine::Euler(_settings.to), _settings.duration)
                                .With(_settings.ease))
                    .AppendInterval(_settings.loopDelay);
    if (shouldUseDelay) {
        _sequence.Delay(_settings.initialDelay).Loops(Engine::Forever, LoopType::Yoyo);
    }
}

void LoopRotationAnimation::Stop() {
    // Killed first, so that the sequence cannot write over the rotation restored below.
    _sequence.Kill();
    Object().SetLocalRotation(_initialLocalRotation);
}

} // namespace LumoGames::UI
