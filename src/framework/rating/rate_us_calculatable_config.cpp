/*
 * Reads the shipped rating rules from JSON once and serializes them on demand, either as a default
 * text parameter or onto the clipboard.
 */
#include "framework/rating/rate_us_calculatable_config.hpp"

#include "framework/parameterization/configs_names.hpp"
#include "engine/host/app.hpp"

namespace ExQiv::Rating::ScriptableObjects::Parameterization {

RateUsCalculatableConfig::RateUsCalculatableConfig(const Engine::JsonReader& json)
    : _rateUsParameters(ExQiv::IO::ReadJson<RateUsParameters>(json)) {}

Services::TextParameters RateUsCalculatableConfig::GetConfigs() const {
    // `RateUs::Initialize` reads by this same name, so the two must stay in step.
    return {{ConfigsNames::RateUsParameters, ExQiv::IO::Serialize(_rateUsParameters)}};
}

void RateUsCalculatableConfig::CopyConfigToJson() const {
    Engine::App::Current().GetHost().SetClipboard(ExQiv::IO::Serialize(_rateUsParameters));
}

} // namespace ExQiv::Rating::ScriptableObjects::Parameterization
