/*
 * Converts a media-source rule to JSON and logs it; the same field list serves the table of rules
 * and the log line.
 */
#include "framework/advertisement/media_sources/media_source_ad.hpp"

#include "framework/advertisement/ad_log.hpp"

namespace ExQiv::Advertisement {

// The quoted names are the keys in the JSON. A field can be renamed in C++ alone, but a changed
// key no longer matches tables already written.
void MediaSourceAd::Describe(JsonFields& field) {
    field("mediaSourceName", mediaSourceName);
    field("isActive", isActive);
    field("interstitialAdsInterval", interstitialAdsInterval);
    field("firstInterstitialLevel", firstInterstitialLevel);
    field("firstBannerLevel", firstBannerLevel);
    field("firstGadsmeLevel", firstGadsmeLevel);
}

std::string MediaSourceAd::ToString() const {
    return ExQiv::IO::Serialize(*this);
}

void LogMediaSourceParameters(const char* receiver, const MediaSourceAd& rule) {
    Log::Info(MediaSourceLogModule,
              fmt::format("[{}] Media Source Ad Parameters: [{}]", receiver, rule.ToString()));
}

} // namespace ExQiv::Advertisement
