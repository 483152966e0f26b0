#pragma once

#include "services/event_parameter.hpp"
#include "services/task.hpp"

#include <optional>

namespace Services {

/// The social network's service for app events.
class ISocialClient {
public:
    virtual ~ISocialClient() = default;

    virtual Task Initialize() = 0;
    /// Tells the network that the app is in use.
    virtual void ActivateApp() = 0;

    virtual void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                             const EventParameters& parameters) = 0;
};

} // namespace Services
