#pragma once

#include "services/notifications/notifications_client.hpp"
#include "services/notifications/push_messaging_client.hpp"

namespace Services::Local {

/// Writes what it is asked to the event log.
class LocalNotificationsClient final : public INotificationsClient {
public:
    void Initialize(const NotificationChannel& channel) override;
    void RequestPermission() override;
};

/// Hands each listener one token.
class LocalPushMessagingClient final : public IPushMessagingClient {
public:
    void OnTokenReceived(const Engine::Owner& owner, TokenHandler handler) override;
};

} // namespace Services::Local
