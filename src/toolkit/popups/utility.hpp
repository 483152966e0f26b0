#pragma once

#include "toolkit/popups/popup.hpp"

#include <span>
#include <typeinfo>

/// Looks for popups by their exact class: one that derives from it does not match.
namespace LumoGames::PopupSystem::Scripts::Utility {

using Popups = std::span<const Ref<Popup>>;

/// The first popup of that class, or null.
Popup* Find(Popups popups, const std::type_info& type);

[[noreturn]] void ThrowNoMatch(const std::type_info& type);

/// The popup on `gameObject`, or null.
Popup* Get(const GameObject& gameObject);

/// Throws when there is none.
template <class T>
T& Get(Popups popups) {
    Popup* popup = Find(popups, typeid(T));
    if (!popup) {
        ThrowNoMatch(typeid(T));
    }
    return static_cast<T&>(*popup);
}

template <class T>
bool Any(Popups popups) {
    return Find(popups, typeid(T)) != nullptr;
}

} // namespace LumoGames::PopupSystem::Scripts::Utility
