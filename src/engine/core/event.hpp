#pragma once

#include "engine/core/action.hpp"
#include "engine/core/owner.hpp"

#include <concepts>
#include <memory>
#include <vector>

namespace Engine {

/// The number of subscriptions that all events of the running app hold.
int SubscriptionCount();

/// The part of `Event` that does not depend on its arguments.
class EventBase {
public:
    EventBase(const EventBase&) = delete;
    EventBase& operator=(const EventBase&) = delete;

    /// Removes every handler of `owner`.
    void Unsubscribe(const Owner& owner);

protected:
    EventBase();
    ~EventBase();

    /// A handler that is given the event's arguments packed behind a pointer.
    using PackedHandler = std::function<void(const void*)>;
    void Add(const Owner& owner, PackedHandler handler);
    void RaisePacked(const void* arguments) const;

private:
    struct Subscription;
    std::vector<std::shared_ptr<Subscription>> _subscriptions;
};

/// Calls its handlers in the order in which they subscribed. A handler ends with its owner, and may
/// subscribe, unsubscribe and destroy things, this event included. One that throws is logged; the others
/// still run.
template <class... Args>
class Event final : public EventBase {
public:
    Event() = default;

    template <std::invocable<const Args&...> Handler>
    void Subscribe(const Owner& owner, Handler handler) {
        Add(owner, [handler = std::move(handler)](const void* arguments) mutable {
            std::apply(handler, *static_cast<const Packed*>(arguments));
        });
    }

    /// Subscribes a method of the owner itself.
    template <std::derived_from<Owner> T, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Subscribe(T& owner, Method method) {
        Subscribe(owner, [&owner, method](const Args&... arguments) { (owner.*method)(arguments...); });
    }

    void Raise(const Args&... arguments) const {
        const Packed packed(arguments...);
        RaisePacked(&packed);
    }

private:
    using Packed = std::tuple<const Args&...>;
};

} // namespace Engine

using Engine::Event;
