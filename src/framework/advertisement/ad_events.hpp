#pragma once

#include "services/mediation/ad_info.hpp"
#include "services/mediation/banner_position.hpp"
#include "engine/core/event.hpp"

namespace ExQiv::Advertisement {

// Every ad event names the ad unit first.
using AdUnitEvent = Event<std::string>;
using AdInfoEvent = Event<std::string, Services::AdInfo>;
using AdErrorEvent = Event<std::string, Services::AdError>;
using AdRewardEvent = Event<std::string, Services::AdReward, Services::AdInfo>;
using BannerPositionEvent = Event<std::string, Services::BannerPosition>;

struct AdUnitEvents {
    AdInfoEvent Loaded;
    AdErrorEvent LoadFailed;
    AdInfoEvent Clicked;
    /// Raised on the mediation's thread. The game listens to `Advertising::AdRevenuePaid` instead.
    AdInfoEvent RevenuePaid;
};

struct BannerEvents : AdUnitEvents {
    AdInfoEvent Collapsed;
    AdInfoEvent Expanded;
    AdUnitEvent Showed;
    AdUnitEvent Hided;
    BannerPositionEvent PositionChanged;
};

struct FullScreenAdEvents : AdUnitEvents {
    AdInfoEvent Hidden;
    AdInfoEvent Displayed;
    AdInfoEvent DisplayFailed;
    AdRewardEvent ReceivedReward;
    /// The mediation is about to be asked for the ad.
    AdUnitEvent Showing;
    /// The show is over, however it went.
    AdUnitEvent Shown;
};

/// What the strategy raises and the facades hand out. It stands apart from the strategy so that a screen may
/// listen before the ads have started, or in a program that never starts them.
struct AdEvents {
    BannerEvents banner;
    FullScreenAdEvents interstitial;
    FullScreenAdEvents rewarded;
};

} // namespace ExQiv::Advertisement

namespace ExQiv::Advertisement::Advertising {}
namespace Advertising = ExQiv::Advertisement::Advertising;
