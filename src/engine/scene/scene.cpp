#include "engine/scene/scene.hpp"

#include "engine/core/debug.hpp"
#include "engine/core/store.hpp"
#include "engine/core/time.hpp"

namespace Engine {
namespace {

int CountDescendants(const GameObject& object) {
    int count = object.ChildCount();
    for (int i = 0; i < object.ChildCount(); ++i) {
        count += CountDescendants(object.Child(i));
    }
    return count;
}

} // namespace

Scene::Scene() : _root(new GameObject("")) {}

Scene::~Scene() = default;

Scene& Scene::Current() {
    return Static<Scene>();
}

void Scene::Register(const std::string& name, Action build) {
    _builders[name] = std::move(build);
}

void Scene::Load(const std::string& name) {
    if (!_builders.contains(name)) {
        throw std::invalid_argument("There is no scene \"" + name + "\".");
    }
    _requestedName = name;
}

int Scene::ObjectCount() const {
    return CountDescendants(*_root);
}

void Scene::LoadIfRequested() {
    if (const auto name = std::exchange(_requestedName, std::nullopt)) {
        DestroyObjects(false);
        _activeName = *name;
        Debug::Guarded(_builders.at(*name));
    }
}

void Scene::DestroyObjects(bool lastingOnes) {
    // The youngest first: later objects were made from earlier ones and may take leave of them.
    const std::vector<GameObject*> objects = _root->Children();
    for (auto object = objects.rbegin(); object != objects.rend(); ++object) {
        if (lastingOnes || !(*object)->_lasting) {
            (*object)->Destroy();
        }
    }
}

void Scene::OnComponentEnabled(Component& component) {
    if (!component._started) {
        _toStart.emplace_back(component);
    }
}

void Scene::StartNewComponents() {
    for (std::size_t i = 0; i < _toStart.size(); ++i) {
        Component* component = _toStart[i].Get();
        if (component && component->_running && !std::exchange(component->_started, true)) {
            _updated.emplace_back(component);
            Debug::Guarded([&] { component->Start(); });
        }
    }
    _toStart.clear();
}

void Scene::FixedUpdate() {
    for (_unsteppedTime += Time::DeltaTime(); _unsteppedTime >= Time::FixedDeltaTime;
         _unsteppedTime -= Time::FixedDeltaTime) {
        RunUpdates(&Component::FixedUpdate, &Component::_hasFixedUpdate);
    }
}

void Scene::Update() {
    RunUpdates(&Component::Update, &Component::_hasUpdate);
}

void Scene::LateUpdate() {
    RunUpdates(&Component::LateUpdate, &Component::_hasLateUpdate);
    std::erase_if(_updated, [](const Ref<Component>& component) {
        return !component ||
               !(component->_hasFixedUpdate || component->_hasUpdate || component->_hasLateUpdate);
    });
}

void Scene::RunUpdates(void (Component::*update)(), bool Component::* hasUpdate) {
    for (const Ref<Component>& handle : _updated) {
        if (Component* component = handle.Get(); component && component->_running && component->*hasUpdate) {
            Debug::Guarded([&] { (component->*update)(); });
        }
    }
}

void Scene::FreeDestroyed() {
    // Taken out first: a destructor may destroy further objects.
    while (!_removedComponents.empty() || !_destroyedObjects.empty()) {
        std::exchange(_removedComponents, {}).clear();
        std::exchange(_destroyedObjects, {}).clear();
    }
}

void Scene::NotifyFocus(bool hasFocus) {
    NotifyAll([=](Component& component) { component.OnApplicationFocus(hasFocus); });
}

void Scene::NotifyPause(bool isPaused) {
    NotifyAll([=](Component& component) { component.OnApplicationPause(isPaused); });
}

void Scene::NotifyQuit() {
    NotifyAll([](Component& component) { component.OnApplicationQuit(); });
}

void Scene::NotifyAll(const std::function<void(Component&)>& notify) {
    for (Component* component : _root->ComponentsInChildren(false)) {
        if (component->_running) {
            Debug::Guarded([&] { notify(*component); });
        }
    }
}

} // namespace Engine
