/*
 * Keeps the tree of scene objects, in which a parent owns its children and components, and carries
 * changes through it. Activity spreads down from the hidden root: flags change first, then the
 * affected components are told. Destruction tells the components, ends the lifetimes of the whole
 * branch and then moves it to a list of the scene, so that its memory outlasts the call.
 */
#include "engine/scene/game_object.hpp"

#include "engine/core/debug.hpp"
#include "engine/core/type_name.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/scene.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace Engine {

GameObject::GameObject(std::string name) : _name(std::move(name)) {}

GameObject::~GameObject() {
    _children.clear();
    for (; !_components.empty(); _components.pop_back()) {
        delete _components.back();
    }
}

GameObject& GameObject::Create(std::string name) {
    return Scene::Current()._root->AddChild(std::move(name));
}

GameObject& GameObject::AddChild(std::string name) {
    if (!IsAlive()) {
        ThrowDeadReference();
    }
    GameObject& child = *_children.emplace_back(new GameObject(std::move(name)));
    child._parent = this;
    // Layer and activity are copied rather than spread, as a new child has no components to tell.
    child._layer = _layer;
    child._activeInHierarchy = _activeInHierarchy;
    return child;
}

void GameObject::Destroy() {
    if (std::exchange(_destroying, true)) {
        return;
    }
    for (Component* component : ComponentsInChildren(true)) {
        component->NotifyDestroyed();
    }
    // A callback may have destroyed an ancestor, which has then taken this object with it.
    if (IsAlive()) {
        // Tells only components that the callbacks added in the meantime; `NotifyDestroyed`
        // ignores a second call.
        EndWithDescendants();
        Scene::Current()._destroyedObjects.push_back(LeaveParent());
    }
}

void GameObject::EndWithDescendants() {
    _destroying = true;
    _activeInHierarchy = false;
    for (Component* component : std::vector(_components)) {
        component->NotifyDestroyed();
        component->EndLifetime();
    }
    for (GameObject* child : Children()) {
        child->EndWithDescendants();
    }
    EndLifetime();
}

void GameObject::SetActive(bool active) {
    _active = active;
    RefreshActivity();
}

void GameObject::RefreshActivity() {
    // All flags change before any callback runs, so that a callback finds the hierarchy in one state.
    std::vector<Component*> affected;
    SpreadActivity(affected);
    for (Component* component : affected) {
        component->RefreshRunning();
    }
}

void GameObject::SpreadActivity(std::vector<Component*>& affected) {
    const bool active = _active && IsAlive() && _parent->_activeInHierarchy;
    // An unchanged flag ends the walk, as nothing below can differ then. A child whose own
    // `_active` is false ends it too when its parent is switched on.
    if (std::exchange(_activeInHierarchy, active) == active) {
        return;
    }
    for (Component* component : _components) {
        // Routines may run on a disabled component, for which `RefreshRunning` sees no change, so
        // they are stopped here.
        if (!active) {
            component->StopAllRoutines();
        }
        affected.push_back(component);
    }
    for (const auto& child : _children) {
        child->SpreadActivity(affected);
    }
}

GameObject* GameObject::Parent() const {
    return _parent && _parent->_parent ? _parent : nullptr;
}

void GameObject::SetParent(GameObject* parent, bool keepWorldPose) {
    parent = parent ? parent : Scene::Current()._root.get();
    if (!IsAlive() || !parent->IsAlive()) {
        ThrowDeadReference();
    }
    // Starts at the new parent itself, so an object can't become its own parent either. A cycle
    // would cut the branch off from the root.
    for (const GameObject* ancestor = parent; ancestor; ancestor = ancestor->_parent) {
        if (ancestor == this) {
            throw std::logic_error(fmt::format("\"{}\" can't become its own descendant.", _name));
        }
    }
    const Pose pose = keepWorldPose ? WorldPose() : Pose();
    // `LeaveParent` looks the object up through `_parent`, so it has to run before that changes.
    parent->_children.push_back(LeaveParent());
    _parent = parent;
    Invalidate();
    if (keepWorldPose) {
        SetWorldPose(pose);
    }
    RefreshActivity();
}

// The result owns the object, so dropping it deletes the whole branch. `_parent` keeps its old
// value, on which `SetSiblingIndex` relies.
std::unique_ptr<GameObject> GameObject::LeaveParent() {
    const auto place = _parent->_children.begin() + SiblingIndex();
    std::unique_ptr<GameObject> self = std::move(*place);
    _parent->_children.erase(place);
    return self;
}

std::vector<GameObject*> GameObject::Children() const {
    std::vector<GameObject*> children(_children.size());
    std::ranges::transform(_children, children.begin(), &std::unique_ptr<GameObject>::get);
    return children;
}

int GameObject::SiblingIndex() const {
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<GameObject>::get) -
                            siblings.begin());
}

void GameObject::SetSiblingIndex(int index) {
    if (IsAlive()) {
        std::unique_ptr<GameObject> self = LeaveParent();
        auto& siblings = _parent->_children;
        // The index counts the siblings without this one: of four children three remain here, so 9
        // is clamped to 3, the end.
        siblings.insert(siblings.begin() + std::clamp(index, 0, _parent->ChildCount()), std::move(self));
    }
}

void* GameObject::FindFirst(Caster cast) const {
    for (Component* component : _components) {
        if (void* match = cast(component)) {
            return match;
        }
    }
    return nullptr;
}

void GameObject::ThrowMissing(const std::type_info& type) const {
    throw std::logic_error(fmt::format("\"{}\" has no {}.", _name, FullTypeName(type)));
}

std::vector<Component*> GameObject::ComponentsInChildren(bool includeInactive) const {
    std::vector<Component*> components;
    CollectComponents(includeInactive, components);
    return components;
}

void GameObject::CollectComponents(bool includeInactive, std::vector<Component*>& components) const {
    if (includeInactive || _activeInHierarchy) {
        components.insert(components.end(), _components.begin(), _components.end());
        for (const auto& child : _children) {
            child->CollectComponents(includeInactive, components);
        }
    }
}

void GameObject::Attach(Component* component) {
    // Entered before the check, so that the destructor frees the component even when this throws.
    _components.push_back(component);
    component->_object = this;
    if (!IsAlive()) {
        ThrowDeadReference();
    }
    Debug::Guarded([&] { component->Awake(); });
    // Set after `Awake`, so that a `SetEnabled` inside it only records the flag and `OnEnable`
    // waits until it has returned.
    component->_awake = true;
    component->RefreshRunning();
}

void GameObject::Release(Component& component) {
    std::erase(_components, &component);
    Scene::Current()._removedComponents.emplace_back(&component);
}

} // namespace Engine
