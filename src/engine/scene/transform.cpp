#include "engine/scene/transform.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/tween/punch.hpp"

#include <glm/gtc/matrix_transform.hpp>

namespace Engine {
namespace {

/// A parent that is squashed flat has no inverse; its children keep their own numbers on that axis.
Vec3 Unscaled(Vec3 vector, Vec3 scale) {
    return vector / glm::mix(scale, Vec3(1), glm::equal(scale, Vec3(0)));
}

} // namespace

void Transform::SetLocalPosition(Vec3 position) {
    _local.position = position;
    Invalidate();
}

void Transform::SetLocalRotation(Quat rotation) {
    _local.rotation = rotation;
    Invalidate();
}

void Transform::SetLocalScale(Vec3 scale) {
    _local.scale = scale;
    Invalidate();
}

void Transform::SetPosition(Vec3 position) {
    const Pose parent = ParentTransform()->WorldPose();
    SetLocalPosition(Unscaled(glm::inverse(parent.rotation) * (position - parent.position), parent.scale));
}

void Transform::SetRotation(Quat rotation) {
    SetLocalRotation(glm::inverse(ParentTransform()->Rotation()) * rotation);
}

const Mat4& Transform::LocalToWorld() const {
    if (std::exchange(_stale, false)) {
        Mat4 local = glm::scale(glm::mat4_cast(_local.rotation), _local.scale);
        local[3] = Vec4(_local.position, 1);
        _localToWorld = ParentTransform() ? ParentTransform()->LocalToWorld() * local : local;
    }
    return _localToWorld;
}

Tween Transform::TweenPosition(Vec3 to, float duration) {
    return TweenProperty(*this, &Transform::Position, &Transform::SetPosition, to, duration);
}

Tween Transform::TweenRotation(Quat to, float duration) {
    return TweenProperty(*this, &Transform::Rotation, &Transform::SetRotation, to, duration);
}

Tween Transform::TweenLocalRotation(Quat to, float duration) {
    return TweenProperty(*this, &Transform::LocalRotation, &Transform::SetLocalRotation, to, duration);
}

Tween Transform::TweenScale(Vec3 to, float duration) {
    return TweenProperty(*this, &Transform::LocalScale, &Transform::SetLocalScale, to, duration);
}

Tween Transform::PunchPosition(Vec3 punch, float duration, int vibrato, float elasticity) {
    return Punch(*this, duration, vibrato, elasticity, [this, punch, rest = LocalPosition()](float swing) {
        SetLocalPosition(rest + punch * swing);
    });
}

const Transform* Transform::ParentTransform() const {
    return static_cast<const GameObject*>(this)->_parent;
}

Transform::Pose Transform::WorldPose() const {
    if (!ParentTransform()) {
        return _local;
    }
    const Pose parent = ParentTransform()->WorldPose();
    return {Position(), parent.rotation * _local.rotation, parent.scale * _local.scale};
}

void Transform::SetWorldPose(const Pose& pose) {
    SetPosition(pose.position);
    SetRotation(pose.rotation);
    SetLocalScale(Unscaled(pose.scale, ParentTransform()->WorldPose().scale));
}

void Transform::Invalidate() {
    // Whatever stands under a stale object is stale already.
    if (!std::exchange(_stale, true)) {
        for (const auto& child : static_cast<GameObject*>(this)->_children) {
            child->Invalidate();
        }
    }
}

} // namespace Engine
