#pragma once

#include "engine/scene/component.hpp"

namespace ExQiv::Advertisement {

/// Shows an interstitial when the player comes back after a while away, unless one of our own ads, or a
/// reason on the remote list, sent them off.
class MaximizeEventTracker final : public Engine::Component {
public:
    explicit MaximizeEventTracker(const std::string& maximizeEventInterstitialPlacement);

private:
    void OnApplicationFocus(bool hasFocus) override;

    bool IsReturnIgnored() const;

    std::string _maximizeEventInterstitialPlacement;
    std::vector<std::string> _ignoreFocusReasons;
    double _unfocusStartTime = 0;
};

} // namespace ExQiv::Advertisement
