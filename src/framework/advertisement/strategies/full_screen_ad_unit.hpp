#pragma once

#include "framework/advertisement/strategies/ad_unit.hpp"

#include <optional>

namespace ExQiv::Advertisement::Strategies {

/// The interstitial or the rewarded video. An ad counts as loaded until it has been closed, has failed to
/// display or has been dropped; then the next is loaded.
class FullScreenAdUnit final : public AdUnit {
public:
    FullScreenAdUnit(Services::AdFormat format, std::string id, FullScreenAdEvents& events);

    /// After n failed loads in a row it waits ln(n) seconds.
    Routine AutoLoadingEnumerator() override;

    void Show(const std::string& placement);
    /// Gives up the loaded ad unseen.
    void Drop() { _isLoaded = false; }
    /// Ends on the first frame on which no ad is loaded.
    Routine WaitUntilShown();

    /// What the current or the last show has paid.
    const std::optional<Services::AdReward>& LastReward() const { return _lastReward; }
    void ResetLastReward() { _lastReward.reset(); }

private:
    void OnLoaded(const Services::AdInfo& info) override;
    void OnLoadFailed(const Services::AdError& error) override;
    void OnHidden(const std::string& id, const Services::AdInfo& info);
    void OnDisplayed(const std::string& id, const Services::AdInfo& info);
    void OnDisplayFailed(const std::string& id, const Services::AdError& error, const Services::AdInfo& info);
    void OnReceivedReward(const std::string& id, const Services::AdReward& reward,
                          const Services::AdInfo& info);

    FullScreenAdEvents& _events;
    bool _isLoadResultKnown = false;
    std::optional<Services::AdReward> _lastReward;
};

} // namespace ExQiv::Advertisement::Strategies
