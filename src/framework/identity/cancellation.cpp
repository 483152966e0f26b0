/*
 * Keeps the moment of cancellation as a time and compares it with the clock whenever a token is
 * asked, so no timer is needed. Copies of a token share one state, and linked tokens are asked in
 * turn.
 */
#include "framework/identity/cancellation.hpp"

#include "engine/core/time.hpp"

namespace Kelvro::Common::Async {

struct CancellationToken::State {
    CancellationToken linkedTo;
    double firesAt = std::numeric_limits<double>::infinity();
};

bool CancellationToken::IsCancellationRequested() const {
    return _state &&
           (Engine::Time::UnscaledNow() >= _state->firesAt || _state->linkedTo.IsCancellationRequested());
}

CancellationSource::CancellationSource(CancellationToken linkedTo) {
    _token._state = std::make_shared<CancellationToken::State>();
    _token._state->linkedTo = std::move(linkedTo);
}

void CancellationSource::CancelAfter(std::chrono::milliseconds delay) {
    double& firesAt = _token._state->firesAt;
    // The earlier moment wins, so a limit set after `Cancel()` does not revive the token.
    firesAt = std::min(firesAt, Engine::Time::UnscaledNow() + std::chrono::duration<double>(delay).count());
}

} // namespace Kelvro::Common::Async
