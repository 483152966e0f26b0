#pragma once

#include "services/event_parameter.hpp"

#include <optional>

namespace Services {

/// The social network's service for app events.
class ISocialClient {
public:
    virtual ~ISocialClient() = default;

    virtual void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                             const EventParameters& parameters) = 0;
};

} // namespace Services
