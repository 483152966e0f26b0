#pragma once

#include <string>

namespace Services {

enum class AdFormat { Banner, Interstitial, Rewarded };

/// How `AdInfo` spells a format: "BANNER", "INTER" or "REWARDED".
const char* FormatCode(AdFormat format);

/// Stands in log lines for an ad unit's identifier, which belongs to the publisher's account.
inline constexpr const char* HiddenAdUnit = "(hidden)";

/// What the mediation knows of one ad.
struct AdInfo {
    std::string adUnitIdentifier;
    std::string adFormat;
    std::string networkName;
    std::string placement;
    /// In US dollars; negative when the network could not tell.
    double revenue = 0;

    /// For logs, so it leaves the ad unit's identifier out.
    std::string ToString() const;
};

struct AdError {
    int code = 0;
    std::string message;

    std::string ToString() const;
};

/// What a rewarded video pays, as the mediation's account sets it.
struct AdReward {
    std::string label;
    int amount = 0;

    std::string ToString() const;
};

} // namespace Services
