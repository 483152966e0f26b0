#pragma once

#include "framework/advertisement/media_sources/media_source_ad.hpp"

#include <optional>

/// Picks the ad rule for the channel that attribution names. It is not saved: every run starts without one.
namespace ExQiv::Core::Advertisement::MediaSourceProvider {

bool HasMediaSource();
const std::optional<ExQiv::Advertisement::MediaSourceAd>& MediaSourceAd();

/// Hands the ads the first rule of exactly this name in the remote table, or else the default rule.
void SetMediaSourceParameters(const std::string& mediaSourceName);

} // namespace ExQiv::Core::Advertisement::MediaSourceProvider
