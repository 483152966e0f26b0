#pragma once

#include "services/social/social_client.hpp"

namespace Services::Local {

/// Writes its events to the event log, with "value_to_sum" as the last parameter of those that have one.
class LocalSocialClient final : public ISocialClient, public Engine::Owner {
public:
    Task Initialize() override;
    void ActivateApp() override;
    void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                     const EventParameters& parameters) override;
};

} // namespace Services::Local
