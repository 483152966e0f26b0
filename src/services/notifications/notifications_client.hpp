#pragma once

#include <string>

namespace Services {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
};

/// The notifications that the app itself may show.
class INotificationsClient {
public:
    virtual ~INotificationsClient() = default;

    virtual void Initialize(const NotificationChannel& channel) = 0;
    virtual void RequestPermission() = 0;
};

} // namespace Services
