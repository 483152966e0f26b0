/*
 * Turns an input's touch events into calls on a finger trail: a press places it, a move enables it
 * and then moves it, a release disables it.
 */
#include "game/modes/cut/finger_trail_mediator.hpp"

#include "game/bands/finger_trail.hpp"
#include "game/modes/input/cut_input.hpp"

namespace Gameplay {

FingerTrailMediator::FingerTrailMediator(FingerTrail& fingerTrail, InputStrategy::CutInput& input)
    : _fingerTrail(fingerTrail) {
    input.TouchDown.Subscribe(_bindings, [this](Vec3 position) { Enable(position); });
    input.TouchMoved.Subscribe(_bindings, [this](Vec3 position) { Move(position); });
    input.TouchUp.Subscribe(_bindings, [this] { Disable(); });
}

void FingerTrailMediator::Enable(Vec3 position) const {
    _fingerTrail->SetPosition(position);
}

void FingerTrailMediator::Move(Vec3 position) const {
    _fingerTrail->Enable();
    _fingerTrail->Move(position);
}

void FingerTrailMediator::Disable() const {
    _fingerTrail->Disable();
}

void FingerTrailMediator::Dispose() {
    // The subscriptions go first, so that no later touch reaches a trail that is being destroyed.
    _bindings.Renew();
    if (_fingerTrail) {
        _fingerTrail->Object().Destroy();
    }
}

} // namespace Gameplay
