#pragma once

#include "framework/advertisement/media_sources/media_source_ad.hpp"
#include "framework/parameterization/configs_group.hpp"

namespace ExQiv::Advertisement::ScriptableObjects::Parameterization {

/// The shipped table of media-source rules; its text is the default of the remote one.
class MediaSourceAdsConfig final : public ExQiv::Parameterization::StringByScriptableObject {
public:
    static constexpr const char* Asset = "ads/media_sources.json";

    explicit MediaSourceAdsConfig(const Engine::JsonReader& json);

    std::string ToString() const override;

    /// To and from the clipboard, for whoever edits the remote table. A text that is no table is ignored.
    void Copy() const;
    void Paste();

private:
    std::vector<MediaSourceAd> _mediaSourcesAds;
};

} // namespace ExQiv::Advertisement::ScriptableObjects::Parameterization
