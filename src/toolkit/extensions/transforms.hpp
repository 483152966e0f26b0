#pragma once

#include "toolkit/extensions/vectors.hpp"
#include "engine/scene/game_object.hpp"

#include <string_view>
#include <vector>

namespace Extensions {

/// Replaces some of the world Euler angles: `SetEulerAngle(object, {.y = 90})`.
void SetEulerAngle(Engine::Transform& transform, const Components& degrees);

void SetLocalScale(Engine::Transform& transform, float scale);
void SetLocalScaleXY(Engine::Transform& transform, float x, float y);
void AddLocalZ(Engine::Transform& transform, float z);

/// To the origin of the world or of the parent, unturned and at a local scale of one.
void Reset(Engine::Transform& transform, bool useWorldSpace);
/// `Reset` within the parent.
void ResetTransform(Engine::Transform& transform);

void DestroyChilds(GameObject& parent);

/// Every `T` on `root` and its descendants whose object has the tag, in the order of the hierarchy.
template <class T>
std::vector<T*> GetComponentsInChildrenWithTag(const GameObject& root, std::string_view tag,
                                               bool includeInactive = true) {
    std::vector<T*> found = root.FindAllInChildren<T>(includeInactive);
    std::erase_if(found, [tag](const T* component) { return component->Object().Tag() != tag; });
    return found;
}

/// The first of them, or null.
template <class T>
T* GetComponentInChildrenWithTag(const GameObject& root, std::string_view tag) {
    const std::vector<T*> found = GetComponentsInChildrenWithTag<T>(root, tag);
    return found.empty() ? nullptr : found.front();
}

} // namespace Extensions
