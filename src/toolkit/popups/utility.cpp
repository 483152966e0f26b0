/*
 * Finds popups by comparing the class of the live object, and reports a missing one by its full
 * type name.
 */
#include "toolkit/popups/utility.hpp"

#include "engine/core/type_name.hpp"

#include <stdexcept>

namespace LumoGames::PopupSystem::Scripts::Utility {

Popup* Find(Popups popups, const std::type_info& type) {
    for (const Ref<Popup>& handle : popups) {
        // The null check has to come first, as typeid on a dereferenced null pointer throws.
        if (Popup* popup = handle.Get(); popup && typeid(*popup) == type) {
            return popup;
        }
    }
    return nullptr;
}

void ThrowNoMatch(const std::type_info& type) {
    throw std::logic_error("There is no popup " + Engine::FullTypeName(type) + ".");
}

Popup* Get(const GameObject& gameObject) {
    return gameObject.Find<Popup>();
}

} // namespace LumoGames::PopupSystem::Scripts::Utility
