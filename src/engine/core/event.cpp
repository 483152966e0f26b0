#include "engine/core/event.hpp"

#include "engine/core/debug.hpp"
#include "engine/core/store.hpp"
#include "engine/core/take_if.hpp"

namespace Engine {
namespace {

/// Every subscription holds a copy of the ticket, so its use count is their number.
struct Census {
    std::shared_ptr<void> ticket = std::make_shared<char>();
};

constexpr auto HasEnded = [](const auto& subscription) { return !subscription->owner.IsAlive(); };

} // namespace

struct EventBase::Subscription {
    Lifetime owner;
    PackedHandler handler;
    std::shared_ptr<void> ticket;
};

int SubscriptionCount() {
    return static_cast<int>(Static<Census>().ticket.use_count()) - 1;
}

EventBase::EventBase() = default;
EventBase::~EventBase() = default;

void EventBase::Add(const Owner& owner, PackedHandler handler) {
    TakeIf(_subscriptions, HasEnded);
    _subscriptions.push_back(
        std::make_shared<Subscription>(owner.GetLifetime(), std::move(handler), Static<Census>().ticket));
}

void EventBase::Unsubscribe(const Owner& owner) {
    const Lifetime leaving = owner.GetLifetime();
    for (const auto& subscription : _subscriptions) {
        if (subscription->owner == leaving) {
            subscription->owner = {}; // A raise that is under way works on a copy of the list.
        }
    }
    TakeIf(_subscriptions, HasEnded);
}

void EventBase::RaisePacked(const void* arguments) const {
    for (const auto& subscription : std::vector(_subscriptions)) {
        if (subscription->owner.IsAlive()) {
            Debug::Guarded([&] { subscription->handler(arguments); });
        }
    }
}

} // namespace Engine
