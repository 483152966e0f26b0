/*
 * Loads the two ads assets and bundles them into one group of remote defaults.
 */
#include "framework/advertisement/initialization/ads_configs_group.hpp"

#include "framework/advertisement/gadsme/gadsme_calculatable_config.hpp"
#include "framework/advertisement/media_sources/media_source_ads_config.hpp"
#include "framework/parameterization/configs_names.hpp"
#include "engine/assets/resources.hpp"

namespace ExQiv::Advertisement {

using namespace ExQiv::Parameterization::ScriptableObjects::Initialization;
using Engine::Resources::LoadJson;
using ScriptableObjects::Parameterization::MediaSourceAdsConfig;

ConfigsGroup LoadAdsConfigsGroup() {
    // The media-source table is paired here with its single key. The in-game ads config goes in a
    // separate list because its GetConfigs names its own four keys.
    return {"ad records",
            {{ExQiv::Parameterization::ConfigsNames::MediaSourceParameters,
              std::make_shared<const MediaSourceAdsConfig>(LoadJson(MediaSourceAdsConfig::Asset))}},
            {std::make_shared<GadsmeCalculatableConfig>(LoadJson(GadsmeCalculatableConfig::Asset))}};
}

} // namespace ExQiv::Advertisement
