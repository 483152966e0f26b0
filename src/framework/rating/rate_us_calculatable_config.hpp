#pragma once

#include "framework/parameterization/configs_group.hpp"
#include "framework/rating/rate_us_parameters.hpp"

namespace ExQiv::Rating::ScriptableObjects::Parameterization {

/// The rules that hold while the remote configuration has none.
class RateUsCalculatableConfig final
    : public ExQiv::Parameterization::ScriptableObjects::Initialization::CalculatableConfigsScriptableObject {
public:
    static constexpr const char* Asset = "configs/rate_us.json";

    explicit RateUsCalculatableConfig(const Engine::JsonReader& json);

    Services::TextParameters GetConfigs() const override;
    /// Puts the rules on the clipboard, ready for a remote document.
    void CopyConfigToJson() const;

private:
    RateUsParameters _rateUsParameters;
};

} // namespace ExQiv::Rating::ScriptableObjects::Parameterization
