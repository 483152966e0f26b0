#pragma once

#include "engine/scene/component.hpp"

#include <functional>
#include <string>

namespace ExQiv::UI::Popups {

namespace CloseReasonNames {
inline constexpr const char* Close = "close";
inline constexpr const char* Accept = "accept";
inline constexpr const char* Decline = "decline";
} // namespace CloseReasonNames

/// A dialog that is shown while its object is active, and that reports to analytics why it came and why it
/// went. Showing it twice, or closing it twice, throws.
class Popup : public Engine::Component {
public:
    /// Is told the close reason.
    using Completion = std::function<void(const std::string&)>;
    using CloseAwaiter = WaitUntil;

    /// Names the popup in analytics.
    virtual std::string Id() const = 0;

    /// Of the last close.
    const std::string& CloseReason() const { return _closeReason; }
    void SetCloseReason(std::string closeReason) { _closeReason = std::move(closeReason); }

    /// Is over at the next close, or at once when the popup is not on screen.
    CloseAwaiter WaitForClosed();

protected:
    void ShowFor(std::string showReason, Completion onCompleted);
    void CloseFor(std::string closeReason);
    void ThrowIfShown() const;

private:
    std::string _showReason;
    std::string _closeReason;
    Completion _onCompleted;
    int _closeCount = 0;
};

/// The base of the popup class `T`. Its calls chain: `co_await popup.Show("level_win").WaitForClosed()`.
template <class T>
class PopupOf : public Popup {
public:
    T& Show(std::string showReason, Completion onCompleted = {}) {
        ShowFor(std::move(showReason), std::move(onCompleted));
        return static_cast<T&>(*this);
    }

    T& Close(std::string closeReason = CloseReasonNames::Close) {
        CloseFor(std::move(closeReason));
        return static_cast<T&>(*this);
    }

    T& Accept() { return Close(CloseReasonNames::Accept); }
    T& Decline() { return Close(CloseReasonNames::Decline); }
};

} // namespace ExQiv::UI::Popups
