/*
 * Logs the channel and the permission request, neither of which gets an answer, and gives push
 * listeners the identifier stored under "push_token".
 */
#include "services/local/device/local_notifications.hpp"

#include "services/local/answer_later.hpp"
#include "services/local/event_log.hpp"
#include "engine/storage/identifiers.hpp"

namespace Services::Local {

void LocalNotificationsClient::Initialize(const NotificationChannel& channel) {
    EventLog::Write("notifications", "initialize",
                    {{"id", channel.id}, {"name", channel.name}, {"description", channel.description}});
}

void LocalNotificationsClient::RequestPermission() {
    EventLog::Write("notifications", "request_permission");
}

// The answer is tied to the caller's `owner`, as this client is no `Engine::Owner` itself.
void LocalPushMessagingClient::OnTokenReceived(const Engine::Owner& owner, TokenHandler handler) {
    AnswerLater(owner, [handler = std::move(handler)] { handler(Engine::StoredIdentifier("push_token")); });
}

} // namespace Services::Local
