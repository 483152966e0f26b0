#pragma once

#include "services/attribution/attribution_client.hpp"
#include "engine/scene/component.hpp"

namespace ExQiv::Analysis {

/// Hears from attribution where the player came from, and hands that to the ads' media-source rules.
class AppsFlyerObject final : public Engine::Component, public Services::IConversionListener {
public:
    static constexpr const char* MediaSourceKey = "media_source";
    static constexpr const char* OrganicMediaSource = "organic";

    /// Made when it is first asked for, and kept across scenes.
    static AppsFlyerObject& Instance();

    void OnConversionDataSuccess(const std::string& conversionData) override;
};

} // namespace ExQiv::Analysis
