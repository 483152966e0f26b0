#pragma once

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/routines/routine.hpp"
#include "engine/scene/game_object.hpp"

namespace Engine {

class RectTransform;

/// A behaviour on a scene object, added with `GameObject::Add`. Its constructor takes its collaborators
/// and settings; it has no object until `Awake`.
class Component : public Owner {
public:
    virtual ~Component() = default;

    GameObject& Object() const { return *_object; }
    /// The layout rectangle of a UI object.
    RectTransform& Rect() const;

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, and on an object that is active with all its ancestors.
    bool IsActiveAndEnabled() const { return _running; }

    /// Runs `routine` at once up to its first wait. It stops when the object is deactivated or destroyed;
    /// on an inactive object it is refused with an error in the log.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines() { _routines.Renew(); }

    /// Takes this component off its object. See `GameObject::Destroy`.
    void Remove();

protected:
    /// When the component has been added, also to an inactive object.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the first `Update`.
    virtual void Start() {}
    /// Every `Time::FixedDeltaTime` of game time, whatever the frame rate.
    virtual void FixedUpdate() { _hasFixedUpdate = false; }
    virtual void Update() { _hasUpdate = false; }
    /// After all updates, routines and tweens of the frame.
    virtual void LateUpdate() { _hasLateUpdate = false; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*isPaused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class Scene;

    /// Calls `OnEnable` or `OnDisable` when the component has come to run, or ceased to.
    void RefreshRunning();
    void NotifyDestroyed();

    GameObject* _object = nullptr;
    Scope _routines;
    bool _enabled = true;
    bool _running = false;
    bool _awake = false;
    bool _started = false;
    bool _destroying = false;
    // Most components have none of these; the scene stops calling them once it has found that out.
    bool _hasFixedUpdate = true;
    bool _hasUpdate = true;
    bool _hasLateUpdate = true;
};

} // namespace Engine
