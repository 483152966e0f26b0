/*
 * Derives from the enabled flag, the object's activity and destruction whether a component runs,
 * and calls `OnEnable` and `OnDisable` just when that changes. Removal tells the component first,
 * then ends its lifetime and hands it to its object for release.
 */
#include "engine/scene/component.hpp"

#include "engine/core/debug.hpp"
#include "engine/scene/scene.hpp"

namespace Engine {

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    RefreshRunning();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!_object->IsActiveInHierarchy() || _destroying) {
        Debug::LogError("A routine can't start on the inactive object \"" + _object->Name() + "\".");
        return {};
    }
    return Engine::StartRoutine(_routines, std::move(routine));
}

void Component::Remove() {
    if (!_destroying) {
        NotifyDestroyed();
        EndLifetime();
        _object->Release(*this);
    }
}

void Component::RefreshRunning() {
    const bool running = _awake && _enabled && !_destroying && _object->IsActiveInHierarchy();
    if (running == _running) {
        return;
    }
    // Stored before the callback, so that a `SetEnabled` inside it compares with the new state.
    _running = running;
    if (running) {
        Scene::Current().OnComponentEnabled(*this);
    }
    Debug::Guarded([&] { running ? OnEnable() : OnDisable(); });
}

void Component::NotifyDestroyed() {
    if (!std::exchange(_destroying, true)) {
        StopAllRoutines();
        // With `_destroying` set this can only switch off, so `OnDisable` comes before
        // `OnDestroy`.
        RefreshRunning();
        Debug::Guarded([&] { OnDestroy(); });
    }
}

} // namespace Engine
