#pragma once

#include "engine/core/ref.hpp"
#include "engine/scene/layer_mask.hpp"
#include "engine/scene/transform.hpp"

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace Engine {

class Component;
class RectTransform;

/// A node of the scene: a place in space (see `Transform`), children and components. The scene owns every
/// object; whoever keeps one for longer than a call holds a `Ref`.
class GameObject final : public Transform {
public:
    /// A new object at the top of the scene.
    static GameObject& Create(std::string name);
    /// A new last child, on this object's layer.
    GameObject& AddChild(std::string name);
    ~GameObject();

    /// Tells the components of the object and of its descendants, then ends them: handles test false and
    /// look-ups miss them at once. Their memory stays until the frame ends, so a caller may finish its step.
    void Destroy();

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    LayerMask Layer() const { return _layer; }
    void SetLayer(LayerMask layer) { _layer = layer; }

    bool IsActive() const { return _active; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    /// Lets a top-level object outlive scene loads.
    void KeepAcrossScenes() { _lasting = true; }

    /// Null at the top of the scene.
    GameObject* Parent() const;
    /// Moves the object to the end of `parent`'s children, or to the top of the scene for null.
    void SetParent(GameObject* parent, bool keepWorldPose = true);
    int ChildCount() const { return static_cast<int>(_children.size()); }
    GameObject& Child(int index) const { return *_children.at(index); }
    /// A copy, so that a loop over it may move or destroy children.
    std::vector<GameObject*> Children() const;
    int SiblingIndex() const;
    /// An index past the end makes it the last.
    void SetSiblingIndex(int index);

    /// The layout rectangle of a UI object.
    RectTransform& Rect() const;

    /// Makes a component from `arguments`, and calls its `Awake` and, if the object is active, `OnEnable`.
    template <class T, class... Args>
    T& Add(Args&&... arguments) {
        T* component = new T(std::forward<Args>(arguments)...);
        Attach(component);
        return *component;
    }

    /// The first component that is a `T`, or null.
    template <class T>
    T* Find() const {
        return static_cast<T*>(FindFirst(Cast<T>));
    }

    /// The first component that is a `T`; throws when there is none.
    template <class T>
    T& Get() const {
        T* component = Find<T>();
        if (!component) {
            ThrowMissing(typeid(T));
        }
        return *component;
    }

    /// The nearest `T` on this object or an ancestor, or null.
    template <class T>
    T* FindInParents() const {
        T* component = Find<T>();
        return component || !_parent ? component : _parent->FindInParents<T>();
    }

    /// Every `T` on this object and its descendants, parents first.
    template <class T>
    std::vector<T*> FindAllInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        for (Component* component : ComponentsInChildren(includeInactive)) {
            if (void* match = Cast<T>(component)) {
                found.push_back(static_cast<T*>(match));
            }
        }
        return found;
    }

    /// In the order in which they were added.
    const std::vector<Component*>& Components() const { return _components; }

private:
    friend class Component;
    friend class Scene;
    friend class Transform;

    using Caster = void* (*)(Component*);
    template <class T>
    static void* Cast(Component* component) {
        return dynamic_cast<T*>(component);
    }

    explicit GameObject(std::string name);

    void* FindFirst(Caster cast) const;
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;
    std::vector<Component*> ComponentsInChildren(bool includeInactive) const;
    void CollectComponents(bool includeInactive, std::vector<Component*>& components) const;

    void Attach(Component* component);
    void Release(Component& component);
    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& affected);
    std::unique_ptr<GameObject> LeaveParent();
    void EndWithDescendants();

    std::string _name;
    std::string _tag;
    LayerMask _layer = DefaultLayer;
    bool _active = true;
    bool _activeInHierarchy = true;
    bool _lasting = false;
    bool _destroying = false;
    /// For a top-level object, the scene's hidden root.
    GameObject* _parent = nullptr;
    std::vector<std::unique_ptr<GameObject>> _children;
    /// Owned; plain pointers keep `Component` out of this header.
    std::vector<Component*> _components;
};

} // namespace Engine

using Engine::GameObject;
