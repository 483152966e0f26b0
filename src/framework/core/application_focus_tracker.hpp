#pragma once

#include "engine/scene/component.hpp"

namespace ExQiv::Core::ApplicationFocus {

namespace FocusReasonNames {
inline constexpr const char* Empty = "";
inline constexpr const char* Advertisement = "advertisement";
inline constexpr const char* RateUs = "rate_us";
} // namespace FocusReasonNames

/// Remembers why the app lost focus, until one frame after the focus has returned.
class ApplicationFocusTracker final : public Engine::Component {
public:
    static const std::string& FocusReason();
    /// Called beforehand by whoever sends the player away.
    static void SetFocusReason(std::string reason);
    /// How often the app has lost the focus, so that whoever set a reason can tell whether it was used.
    static int FocusLosses();

private:
    void OnApplicationFocus(bool hasFocus) override;
};

} // namespace ExQiv::Core::ApplicationFocus
