/*
 * Holds the shipped rule table and converts it between its file, its JSON text and the clipboard.
 */
#include "framework/advertisement/media_sources/media_source_ads_config.hpp"

#include "engine/host/app.hpp"

namespace ExQiv::Advertisement::ScriptableObjects::Parameterization {

using Table = std::vector<MediaSourceAd>;

MediaSourceAdsConfig::MediaSourceAdsConfig(const Engine::JsonReader& json)
    : _mediaSourcesAds(ExQiv::IO::ReadJson<Table>(json)) {}

std::string MediaSourceAdsConfig::ToString() const {
    return ExQiv::IO::Serialize(_mediaSourcesAds);
}

void MediaSourceAdsConfig::Copy() const {
    Engine::App::Current().GetHost().SetClipboard(ToString());
}

// Replaces the whole table or nothing: the text is parsed before the assignment, so a parse that
// throws leaves the old rules in place. Only runtime errors are swallowed.
void MediaSourceAdsConfig::Paste() {
    try {
        _mediaSourcesAds =
            ExQiv::IO::Deserialize<Table>(Engine::App::Current().GetHost().Clipboard(), "clipboard");
    } catch (const std::runtime_error&) {
        // The clipboard held something else.
    }
}

} // namespace ExQiv::Advertisement::ScriptableObjects::Parameterization
