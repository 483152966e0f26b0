#pragma once

#include "framework/parameterization/configs_group.hpp"

namespace ExQiv::Advertisement {

/// The remote defaults that are records of the ads' own: the media-source table and the in-game ads.
ExQiv::Parameterization::ScriptableObjects::Initialization::ConfigsGroup LoadAdsConfigsGroup();

} // namespace ExQiv::Advertisement
