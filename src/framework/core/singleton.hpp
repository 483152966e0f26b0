/*
 * Makes one object per type from a stored maker function, which can be replaced until the object
 * exists.
 */
#pragma once

#include "engine/core/store.hpp"

#include <functional>
#include <memory>
#include <stdexcept>

namespace ExQiv::Core {

/// The running app's one plain object of type `T`, made on first use.
template <class T>
class Singleton final {
public:
    static T& Instance() {
        Singleton& self = Engine::Static<Singleton>();
        if (!self._instance) {
            // If the maker throws, nothing is stored, and the next call tries again.
            self._instance = self._make();
        }
        return *self._instance;
    }

    /// Has no effect once the object is made.
    template <class... Args>
    static void SetConstructorArguments(Args... arguments) {
        // The arguments are captured by value, as they are used only at the first `Instance()`.
        // The constructor receives them as constants, so it can't move from them.
        Engine::Static<Singleton>()._make = [=] { return std::make_unique<T>(arguments...); };
    }

    // Once the object exists, the arguments are ignored and the same object comes back.
    template <class... Args>
    static T& InstanceWithConstructorArguments(Args... arguments) {
        SetConstructorArguments(std::move(arguments)...);
        return Instance();
    }

private:
    static std::unique_ptr<T> MakeWithoutArguments() {
        // Chosen at compile time, so that a `T` without a default constructor still compiles.
        if constexpr (std::is_default_constructible_v<T>) {
            return std::make_unique<T>();
        } else {
            throw std::logic_error("The singleton's constructor arguments were not set.");
        }
    }

    std::function<std::unique_ptr<T>()> _make = MakeWithoutArguments;
    std::unique_ptr<T> _instance;
};

} // namespace ExQiv::Core
