#pragma once

#include "engine/core/owner.hpp"

#include <concepts>
#include <cstddef>

namespace Engine {

[[noreturn]] void ThrowDeadReference();

/// A checked handle to an `Owner`: false once that is destroyed, and following it then throws.
/// `T` may be incomplete wherever no handle is made from an object.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::derived_from<U, Owner> && std::convertible_to<U*, T*>
    Ref(U& target) : _target(&target), _lifetime(target.GetLifetime()) {}

    Ref(T* target) : _target(target), _lifetime(target ? target->GetLifetime() : Lifetime()) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

    /// The target, or null.
    T* Get() const { return _lifetime.IsAlive() ? _target : nullptr; }

    T* operator->() const {
        if (!_lifetime.IsAlive()) {
            ThrowDeadReference();
        }
        return _target;
    }
    T& operator*() const { return *operator->(); }

    explicit operator bool() const { return _lifetime.IsAlive(); }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }

private:
    T* _target = nullptr;
    Lifetime _lifetime;
};

} // namespace Engine

using Engine::Ref;
