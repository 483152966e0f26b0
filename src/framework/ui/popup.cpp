/*
 * Carries a popup from showing to closing, with a report to analytics at both ends. The reason and
 * callback stored on showing are used again on closing.
 */
#include "framework/ui/popup.hpp"

#include "framework/analysis/analytics.hpp"
#include "toolkit/extensions/callbacks.hpp"

#include <stdexcept>

namespace ExQiv::UI::Popups {

Popup::CloseAwaiter Popup::WaitForClosed() {
    // Comparing close counts ends the wait even if the popup was closed and shown again between
    // two checks; a popup that no longer exists ends it too.
    return CloseAwaiter(
        [self = Ref<Popup>(*this), isClosed = !Object().IsActiveInHierarchy(), closeCount = _closeCount] {
            return isClosed || !self || self->_closeCount != closeCount;
        });
}

void Popup::ShowFor(std::string showReason, Completion onCompleted) {
    ThrowIfShown();
    _onCompleted = std::move(onCompleted);
    _showReason = std::move(showReason);
    Object().SetActive(true);
    Analytics::SendPopup(Id(), _showReason, "show");
}

void Popup::CloseFor(std::string closeReason) {
    if (!Object().IsActive()) {
        throw std::logic_error("Popup " + Id() + " already closed.");
    }
    _closeReason = closeReason;
    Object().SetActive(false);
    // Counted before the callback, which may show the popup again.
    ++_closeCount;
    Analytics::SendPopup(Id(), _showReason, closeReason);
    Extensions::SafeInvoke(_onCompleted, closeReason);
}

void Popup::ThrowIfShown() const {
    if (Object().IsActive()) {
        throw std::logic_error("Popup " + Id() + " already showed.");
    }
}

} // namespace ExQiv::UI::Popups
