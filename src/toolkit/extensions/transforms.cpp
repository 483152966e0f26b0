/*
 * Changes parts of a transform by reading the current value, replacing some of it and writing it
 * back, and resets or empties objects.
 */
#include "toolkit/extensions/transforms.hpp"

namespace Extensions {

using Engine::Transform;

void SetEulerAngle(Transform& transform, const Components& degrees) {
    // One rotation can be written as several sets of Euler angles, so the angles kept are those
    // that `EulerAngles` gives, which may differ from those last set.
    transform.SetRotation(Engine::Euler(But(Engine::EulerAngles(transform.Rotation()), degrees)));
}

void SetLocalScale(Transform& transform, float scale) {
    transform.SetLocalScale(Vec3(scale));
}

void SetLocalScaleXY(Transform& transform, float x, float y) {
    transform.SetLocalScale(WithXY(transform.LocalScale(), x, y));
}

void AddLocalZ(Transform& transform, float z) {
    transform.SetLocalPosition(transform.LocalPosition() + Vec3(0, 0, z));
}

void Reset(Transform& transform, bool useWorldSpace) {
    ResetTransform(transform);
    // The local reset has already set the scale; under a moved or turned parent, position and
    // rotation need these world values as well.
    if (useWorldSpace) {
        transform.SetPosition(Vec3(0));
        transform.SetRotation(Engine::NoRotation);
    }
}

void ResetTransform(Transform& transform) {
    transform.SetLocalPosition(Vec3(0));
    transform.SetLocalRotation(Engine::NoRotation);
    SetLocalScale(transform, 1);
}

void DestroyChilds(GameObject& parent) {
    for (GameObject* child : parent.Children()) {
        child->Destroy();
    }
}

} // namespace Extensions
