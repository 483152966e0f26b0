#pragma once

#include <string>

namespace Services {

enum class AdFormat { Banner, Interstitial, Rewarded };

/// How `AdInfo` spells a format: "BANNER", "INTER" or "REWARDED".
const char* FormatCode(AdFormat format);

/// What the mediation knows of one ad.
struct AdInfo {
    std::string adUnitIdentifier;
    std::string adFormat;
    std::string networkName;
    std::string placement;
    /// In US dollars; negative when the network could not tell.
    double revenue = 0;

    /// For logs.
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
