#pragma once

#include "engine/core/store.hpp"
#include "engine/core/type_name.hpp"
#include "engine/scene/scene.hpp"

#include <stdexcept>

namespace ExQiv::Core {

/// The one component of type `T` in the scene, active or not.
template <class T>
class MonoSingleton final {
public:
    /// When there is none, it is made on a new object, which does not outlive the scene. Throws when there
    /// are several, or none and a `T` can't be made without arguments.
    static T& Instance() {
        Ref<T>& instance = Engine::Static<MonoSingleton>()._instance;
        if (!instance) {
            instance = FindOrCreate();
        }
        return *instance;
    }

private:
    static T& FindOrCreate() {
        const std::vector<T*> found = Engine::Scene::Current().FindAll<T>(true);
        if (found.size() > 1) {
            throw std::logic_error("There is more than one component of type " +
                                   Engine::FullTypeName(typeid(T)) + " in scenes.");
        }
        if (found.size() == 1) {
            return *found.front();
        }
        if constexpr (std::is_default_constructible_v<T>) {
            return GameObject::Create(Engine::ShortTypeName(typeid(T))).Add<T>();
        } else {
            throw std::logic_error("There is no " + Engine::FullTypeName(typeid(T)) + " in scenes.");
        }
    }

    Ref<T> _instance;
};

} // namespace ExQiv::Core
