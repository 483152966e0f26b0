/*
 * Puts an Amazon bid in front of AppLovin's automatic loading. For each ad unit with an Amazon
 * slot it requests a bid, attaches the answer to the AppLovin unit as an extra parameter, and only
 * then lets the base strategy start loading. A failed bid is attached as well, so loading goes on
 * either way.
 */
#include "framework/advertisement/strategies/app_lovin_and_amazon_strategy.hpp"

#include "framework/advertisement/ad_log.hpp"
#include "toolkit/extensions/strings.hpp"
#include "services/bidding/bidding_client.hpp"
#include "services/mediation/mediation_client.hpp"
#include "services/services.hpp"
#include "engine/core/ref.hpp"

namespace ExQiv::Advertisement::Strategies {
namespace {

using namespace Services;
using Engine::IVec2;

// Interstitial and rewarded ads share one video request of 320 by 480. A banner asks for 728 by 90
// on a tablet and 320 by 50 elsewhere, with the mediation deciding which device it is.
BidRequest MakeBidRequest(AdFormat format, const std::string& slotId) {
    if (format != AdFormat::Banner) {
        return {BidRequest::Kind::Video, {320, 480}, slotId};
    }
    return {BidRequest::Kind::Banner, Get<IMediationClient>().IsTablet() ? IVec2(728, 90) : IVec2(320, 50),
            slotId};
}

Routine InjectBid(Ref<AdUnit> unit, std::string slotId) {
    // Shared between the routine and the callbacks, so the flag stays valid whichever of them
    // lasts longer.
    const auto isInjected = std::make_shared<bool>(false);
    // Captures by copy, since the callbacks may run long after this line. The flag is set after
    // the parameter, so the waiting routine cannot go on before the mediation has it.
    const auto inject = [=](const char* key, const std::string& value) {
        Get<IMediationClient>().SetLocalExtraParameter(unit->Format(), unit->Id(), key, value);
        *isInjected = true;
    };
    const auto onSuccess = [=](const std::string& bid) {
        inject("amazon_ad_response", bid);
        Log::Info(LogModule, fmt::format("Amazon {} ad successfully injected into AppLovin.", unit->Name()));
    };
    const auto onFailure = [=](const BidError& error) {
        // The error takes the place of the bid and also ends the wait; without it, a failed
        // request would keep this format from ever loading.
        inject("amazon_ad_error", error.native);
        Log::Warning(LogModule,
                     fmt::format("Amazon {0} ad was not injected into AppLovin. So only AppLovin {0} "
                                 "ads will be used. Error code: {1}. Error Message: {2}",
                                 unit->Name(), error.code, error.message));
    };
    Get<IBiddingClient>().RequestBid(MakeBidRequest(unit->Format(), slotId), onSuccess, onFailure);
    // Only one of the two callbacks can end this wait, so any new outcome added above must go
    // through inject too.
    co_await WaitUntil([=] { return *isInjected; });
}

} // namespace

// Keeps only the slots of the running platform.
AppLovinAndAmazonStrategy::AppLovinAndAmazonStrategy(const PlatformSpecificAdsIds& applovinAdsIds,
                                                     const PlatformSpecificAdsIds& amazonAdsIds,
                                                     BannerOptions bannerOptions, AdEvents& events)
    : AppLovinStrategy(applovinAdsIds, bannerOptions, events), _amazonAdsIds(amazonAdsIds.Current()) {}

// The bid is requested once, ahead of the loading routine, and not again by this function for
// later loads.
Routine AppLovinAndAmazonStrategy::StartAutoLoadingEnumerator(AdUnit* unit) {
    // A blank slot skips the bid and not the ad: the unit still loads through AppLovin alone.
    if (const std::string& slotId = _amazonAdsIds.Of(unit->Format()); Extensions::IsBlank(slotId)) {
        Log::Warning(
            LogModule,
            fmt::format("Amazon {0} ad identifier is empty, so we just use AppLovin {0} ad.", unit->Name()));
    } else {
        co_await InjectBid(unit, slotId);
    }
    co_await AppLovinStrategy::StartAutoLoadingEnumerator(unit);
}

} // namespace ExQiv::Advertisement::Strategies
