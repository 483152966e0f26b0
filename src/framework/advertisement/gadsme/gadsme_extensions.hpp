#pragma once

#include "services/in_game_ads/ad_placement.hpp"

namespace ExQiv::Advertisement::Gadsme::GadsmeExtensions {

/// A placement carries its ad object's identifier in its object's name, in square brackets.
void SetIdentifierToName(Services::AdPlacement& placement, const std::string& identifier);
/// Empty when the name has no brackets.
std::string GetIdentifierFromName(const Services::AdPlacement& placement);

/// Only an audio placement can be skippable.
bool IsSkippable(const Services::AdPlacement& placement);
void SetSkippable(Services::AdPlacement& placement, bool value);

/// "banner", "video", "audio" or "audio_banner".
const char* GetAdType(const Services::PlacementFormat& format);

} // namespace ExQiv::Advertisement::Gadsme::GadsmeExtensions
