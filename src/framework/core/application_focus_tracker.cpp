/*
 * Keeps the reason for a focus loss and the number of losses in one static state, which the static
 * accessors and the component share. A caller sets the reason before sending the player away; the
 * loss raises the count, and the return clears the reason.
 */
#include "framework/core/application_focus_tracker.hpp"

#include "framework/core/delayed_action.hpp"
#include "engine/core/store.hpp"

namespace ExQiv::Core::ApplicationFocus {
namespace {

struct State {
    std::string focusReason;
    int focusLosses = 0;
};

} // namespace

const std::string& ApplicationFocusTracker::FocusReason() {
    return Engine::Static<State>().focusReason;
}

void ApplicationFocusTracker::SetFocusReason(std::string reason) {
    Engine::Static<State>().focusReason = std::move(reason);
}

int ApplicationFocusTracker::FocusLosses() {
    return Engine::Static<State>().focusLosses;
}

void ApplicationFocusTracker::OnApplicationFocus(bool hasFocus) {
    if (hasFocus) {
        // Clearing one frame late lets other code that reacts to the same return still read the
        // reason.
        DelayedAction::ByFrame(*this, [] { SetFocusReason(FocusReasonNames::Empty); });
    } else {
        ++Engine::Static<State>().focusLosses;
    }
}

} // namespace ExQiv::Core::ApplicationFocus
