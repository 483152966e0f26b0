#pragma once

#include "engine/core/store.hpp"
#include "engine/core/type_name.hpp"

#include <memory>
#include <stdexcept>

/// The outside services of the running app, each behind its interface. The program chooses them before the
/// first scene loads.
namespace Services {

template <class Interface>
void Provide(std::unique_ptr<Interface> service) {
    Engine::Static<std::unique_ptr<Interface>>() = std::move(service);
}

/// The service, or null in a program that runs without it.
template <class Interface>
Interface* Find() {
    return Engine::Static<std::unique_ptr<Interface>>().get();
}

template <class Interface>
Interface& Get() {
    Interface* service = Find<Interface>();
    if (!service) {
        throw std::logic_error("No " + Engine::ShortTypeName(typeid(Interface)) + " was provided.");
    }
    return *service;
}

} // namespace Services
