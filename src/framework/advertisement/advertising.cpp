/*
 * Keeps what the ad formats share: the strategy through which they load and show, the rule from
 * the player's media source, and the saved highest level. `SetStrategy` has to run before
 * `StartLoadingAds`, because loading starts on whichever strategy is held at that moment. Revenue
 * events from the three facades pass through `OnAdRevenuePaid` to the main thread and come out as
 * `AdRevenuePaid`. The level gates judge the saved level by the rule.
 */
#include "framework/advertisement/advertising.hpp"

#include "framework/advertisement/ad_log.hpp"
#include "framework/advertisement/advertising_data_block.hpp"
#include "framework/advertisement/airflux_service.hpp"
#include "framework/advertisement/banner.hpp"
#include "framework/advertisement/interstitial.hpp"
#include "framework/advertisement/rewarded.hpp"
#include "framework/advertisement/strategies/app_lovin_and_amazon_strategy.hpp"
#include "framework/analysis/analytics.hpp"
#include "framework/core/main_thread_dispatcher.hpp"
#include "framework/io/data_block_names.hpp"
#include "framework/io/saves.hpp"
#include "engine/core/store.hpp"

namespace ExQiv::Advertisement::Advertising {
namespace {

using namespace Strategies;
using Engine::Static;

struct State final : Engine::Owner {
    /// Without ad units until the start-up step has set the real one.
    std::unique_ptr<AppLovinStrategy> strategy =
        std::make_unique<AppLovinStrategy>(PlatformSpecificAdsIds(), BannerOptions(), Static<AdEvents>());
    std::optional<MediaSourceAd> mediaSourceAd;
    bool isInitialized = false;
    AdInfoEvent adRevenuePaid;
};

IO::DataBlocks::AdvertisingDataBlock& DataBlock() {
    return Saves::GetOrDefault<IO::DataBlocks::AdvertisingDataBlock>(DataBlockNames::CoreAdvertising);
}

/// Called on the mediation's threads.
void OnAdRevenuePaid(const std::string& adId, const Services::AdInfo& adInfo) {
    // The id and the info are captured by value because the callback may run after this handler
    // has returned. Analytics is told first, then the `AdRevenuePaid` listeners, then the log.
    Core::MainThreadDispatcher::AppendCallback([adId, adInfo] {
        Analysis::Analytics::SendAdRevenue(adInfo);
        AdRevenuePaid().Raise(adId, adInfo);
        Log::Info(LogModule, "Advertising ad revenue paid: " + adInfo.ToString());
    });
}

} // namespace

void SetStrategy(const PlatformSpecificAdsIds& applovinAdsIds, BannerOptions bannerOptions,
                 const std::optional<PlatformSpecificAdsIds>& amazonAdsIds) {
    AdEvents& events = Static<AdEvents>();
    // The assignment destroys the strategy held before, so a reference taken earlier from
    // `Strategy()` dangles afterwards. Ask for it anew after this call.
    Static<State>().strategy =
        amazonAdsIds ? std::make_unique<AppLovinAndAmazonStrategy>(applovinAdsIds, *amazonAdsIds,
                                                                   bannerOptions, events)
                     : std::make_unique<AppLovinStrategy>(applovinAdsIds, bannerOptions, events);
}

AppLovinStrategy& Strategy() {
    return *Static<State>().strategy;
}

void StartLoadingAds() {
    State& state = Static<State>();
    // Subscribing comes before loading, so a payment cannot arrive while nobody is listening.
    Banner::Events().RevenuePaid.Subscribe(state, OnAdRevenuePaid);
    Interstitial::Events().RevenuePaid.Subscribe(state, OnAdRevenuePaid);
    Rewarded::Events().RevenuePaid.Subscribe(state, OnAdRevenuePaid);
    AirfluxService::Initialize(Interstitial::InterstitialAdsInterval());
    state.strategy->StartLoadingAds();
    state.isInitialized = true;
}

bool IsInitialized() {
    return Static<State>().isInitialized;
}

AdInfoEvent& AdRevenuePaid() {
    return Static<State>().adRevenuePaid;
}

int CurrentLevelIndex() {
    return DataBlock().currentLevelIndex;
}

void SetCurrentLevelIndex(int levelIndex) {
    // With 7 saved, a call with 5 writes nothing, while 8 replaces it and is saved at once.
    if (auto& block = DataBlock(); block.currentLevelIndex < levelIndex) {
        block.currentLevelIndex = levelIndex;
        Saves::Save(block);
    }
}

const std::optional<MediaSourceAd>& MediaSource() {
    return Static<State>().mediaSourceAd;
}

void SetMediaSourceParameters(const MediaSourceAd& mediaSourceAd) {
    Static<State>().mediaSourceAd = mediaSourceAd;
    LogMediaSourceParameters("Advertising", mediaSourceAd);
    // Both checks read the rule stored above, so the assignment must come first. A banner that was
    // fine without a rule can be forbidden by the new one.
    if (Banner::IsShowed() && (!Banner::IsAllowed() || IsOfferWallSource())) {
        Banner::Hide();
        Log::Info(FacadeLogModule, "Hide banner");
    }
}

bool IsMediaSourceAdActive() {
    return MediaSource() && MediaSource()->isActive;
}

std::string MediaSourceName() {
    return MediaSource() ? MediaSource()->mediaSourceName : "";
}

bool IsOfferWallSource() {
    return MediaSource() && MediaSource()->IsOfferWallSource();
}

bool HasPassed(MediaSourceAd::LevelGate gate) {
    // Without a rule the gate is open, so code that must wait for attribution has to test
    // `MediaSource()` as well.
    return !MediaSource() || MediaSource()->Allows(gate, CurrentLevelIndex());
}

} // namespace ExQiv::Advertisement::Advertising
