/*
 * Waits one frame, then registers the channel, requests permission and subscribes to the push
 * token, in that order.
 */
#include "game/notifications/game_notifications_initialization.hpp"

#include "framework/logging/log.hpp"
#include "services/notifications/notifications_client.hpp"
#include "services/notifications/push_messaging_client.hpp"
#include "services/services.hpp"

namespace Gameplay {

Routine GameNotificationsInitialization::InitializeEnumerator() {
    co_await NextFrame();
    auto& notifications = Services::Get<Services::INotificationsClient>();
    notifications.Initialize({.id = "default", .name = "Notifications", .description = "Main notifications"});
    notifications.RequestPermission();
    // The handler notes only that a token came; the token itself is neither logged nor kept here.
    Services::Get<Services::IPushMessagingClient>().OnTokenReceived(*this, [](const std::string&) {
        Log::Info("GameNotificationsInitialization", "FirebaseMessagingOnTokenReceived");
    });
}

} // namespace Gameplay
