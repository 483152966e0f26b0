/*
 * Runs the endless cycle of a full-screen ad: request, wait for the answer, hold the ad until it
 * is used up, request again. The mediation's callbacks set flags, and the coroutines poll them.
 * _isLoadResultKnown says that a request was answered, _isLoaded that an ad is at hand. Clearing
 * _isLoaded both ends WaitUntilShown and lets the loop fetch the next ad.
 */
#include "framework/advertisement/strategies/full_screen_ad_unit.hpp"

#include "services/mediation/mediation_client.hpp"

namespace ExQiv::Advertisement::Strategies {

using namespace Services;

FullScreenAdUnit::FullScreenAdUnit(AdFormat format, std::string id, FullScreenAdEvents& events)
    : AdUnit(format, std::move(id), events), _events(events) {}

Routine FullScreenAdUnit::AutoLoadingEnumerator() {
    Listen();
    Callbacks().Hidden.Subscribe(*this, &FullScreenAdUnit::OnHidden);
    Callbacks().Displayed.Subscribe(*this, &FullScreenAdUnit::OnDisplayed);
    Callbacks().DisplayFailed.Subscribe(*this, &FullScreenAdUnit::OnDisplayFailed);
    Callbacks().ReceivedReward.Subscribe(*this, &FullScreenAdUnit::OnReceivedReward);

    for (int loadAttempt = 0;;) {
        // Reset before the request; otherwise the wait below would end at once on the previous
        // answer, or an answer given during the call would be lost.
        _isLoadResultKnown = false;
        Mediation().LoadFullScreenAd(Format(), Id());
        co_await WaitUntil([this] { return _isLoadResultKnown; });
        if (_isLoaded) {
            loadAttempt = 0;
            co_await WaitWhile([this] { return _isLoaded; });
        } else {
            // The counter grows before the logarithm, so its argument is at least 1: the first
            // failure waits ln(1) = 0 seconds, the second about 0.69, the tenth about 2.3. A
            // successful load starts the count again.
            co_await WaitForSeconds(std::log(static_cast<float>(++loadAttempt)));
        }
    }
}

void FullScreenAdUnit::Show(const std::string& placement) {
    _events.Showing.Raise(Id());
    Mediation().ShowFullScreenAd(Format(), Id(), placement);
}

Routine FullScreenAdUnit::WaitUntilShown() {
    // Ends at once if no ad is loaded. Shown is raised in that case too, as well as after a drop
    // or a failed display.
    co_await WaitWhile([this] { return _isLoaded; });
    _events.Shown.Raise(Id());
}

void FullScreenAdUnit::OnLoaded(const AdInfo&) {
    _isLoadResultKnown = true;
    LogInfo("loaded: " + Id());
}

void FullScreenAdUnit::OnLoadFailed(const AdError&) {
    _isLoadResultKnown = true;
    LogWarning("load failed: " + Id());
}

void FullScreenAdUnit::OnHidden(const std::string& id, const AdInfo& info) {
    _isLoaded = false;
    _events.Hidden.Raise(id, info);
    LogInfo("hidden: " + id);
}

void FullScreenAdUnit::OnDisplayed(const std::string& id, const AdInfo& info) {
    _events.Displayed.Raise(id, info);
    LogInfo("displayed: " + id);
}

void FullScreenAdUnit::OnDisplayFailed(const std::string& id, const AdError& error, const AdInfo& info) {
    _isLoaded = false;
    _events.DisplayFailed.Raise(id, info);
    LogWarning(fmt::format("failed to display. {} id: {}. Error info: {}.", Title(), id, error.ToString()));
}

void FullScreenAdUnit::OnReceivedReward(const std::string& id, const AdReward& reward, const AdInfo& info) {
    // Kept until the next reward or ResetLastReward, so the caller can read it after the ad has
    // closed.
    _lastReward = reward;
    _events.ReceivedReward.Raise(id, reward, info);
    LogInfo(fmt::format("receive reward. Rewarded id: {}. {}", id, reward.ToString()));
}

} // namespace ExQiv::Advertisement::Strategies
