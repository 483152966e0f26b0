#pragma once

#include "engine/core/action.hpp"
#include "engine/scene/component.hpp"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

/// All objects of the running app, and the named scenes that can be loaded in place of them.
class Scene final {
public:
    Scene();
    ~Scene();

    static Scene& Current();

    /// `build` makes the scene's objects each time that it is loaded.
    void Register(const std::string& name, Action build);
    /// At the start of the next frame, destroys every object that is not kept across scenes and builds
    /// `name`.
    void Load(const std::string& name);
    /// The name of the scene that was loaded last, from the moment at which its building begins.
    const std::string& ActiveName() const { return _activeName; }

    /// Every `T` in the scene, in the order of the hierarchy. It walks all objects: keep what it finds.
    template <class T>
    std::vector<T*> FindAll(bool includeInactive = false) const {
        return _root->FindAllInChildren<T>(includeInactive);
    }

    /// The first `T` on an active object, or null.
    template <class T>
    T* Find() const {
        const std::vector<T*> found = FindAll<T>();
        return found.empty() ? nullptr : found.front();
    }

    int ObjectCount() const;

private:
    friend class App;
    friend class Component;
    friend class GameObject;

    void LoadIfRequested();
    void DestroyObjects(bool lastingOnes);
    void OnComponentEnabled(Component& component);
    void StartNewComponents();
    void FixedUpdate();
    void Update();
    void LateUpdate();
    void RunUpdates(void (Component::*update)(), bool Component::* hasUpdate);
    void FreeDestroyed();
    void NotifyFocus(bool hasFocus);
    void NotifyPause(bool isPaused);
    void NotifyQuit();
    void NotifyAll(const std::function<void(Component&)>& notify);

    std::unique_ptr<GameObject> _root;
    std::map<std::string, Action> _builders;
    std::string _activeName;
    std::optional<std::string> _requestedName;

    std::vector<Ref<Component>> _toStart;
    std::vector<Ref<Component>> _updated;
    float _unsteppedTime = 0;
    std::vector<std::unique_ptr<GameObject>> _destroyedObjects;
    std::vector<std::unique_ptr<Component>> _removedComponents;
};

} // namespace Engine
