#pragma once

#include "engine/core/store.hpp"

#include <vector>

namespace Engine {

/// The running components of one kind (cameras, renderers, colliders), for the system that serves them.
/// They enter in `OnEnable` and leave in `OnDisable`.
template <class T>
class EnabledComponents final {
public:
    static void Add(T& component) { Static<EnabledComponents>()._all.push_back(&component); }
    static void Remove(T& component) { std::erase(Static<EnabledComponents>()._all, &component); }

    /// In the order in which they were enabled.
    static const std::vector<T*>& All() { return Static<EnabledComponents>()._all; }

private:
    std::vector<T*> _all;
};

} // namespace Engine
