#pragma once

#include "engine/core/math.hpp"
#include "engine/core/owner.hpp"
#include "engine/tween/tween.hpp"

namespace Engine {

/// The side of a `GameObject` that says where it is. "Local" is relative to its parent; the rest is in the
/// world.
class Transform : public Owner {
public:
    Vec3 LocalPosition() const { return _local.position; }
    void SetLocalPosition(Vec3 position);
    Quat LocalRotation() const { return _local.rotation; }
    void SetLocalRotation(Quat rotation);
    Vec3 LocalScale() const { return _local.scale; }
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return LocalToWorld()[3]; }
    void SetPosition(Vec3 position);
    Quat Rotation() const { return WorldPose().rotation; }
    void SetRotation(Quat rotation);

    /// Turns the object so that its x axis points along `direction`.
    void SetRight(Vec3 direction) { SetRotation(FromToRotation(Axis::Right, direction)); }

    const Mat4& LocalToWorld() const;
    Vec3 TransformPoint(Vec3 local) const { return LocalToWorld() * Vec4(local, 1); }

    // The object owns these tweens, so `KillTweens(object)` ends them.
    Tween TweenPosition(Vec3 to, float duration);
    Tween TweenRotation(Quat to, float duration);
    Tween TweenLocalRotation(Quat to, float duration);
    Tween TweenScale(Vec3 to, float duration);
    Tween TweenScale(float to, float duration) { return TweenScale(Vec3(to), duration); }

    /// Swings towards `punch` and back, `vibrato` times a second and ever less far. With an `elasticity`
    /// of 1 it swings as far to the other side, with 0 not at all.
    Tween PunchPosition(Vec3 punch, float duration, int vibrato, float elasticity);

private:
    friend class GameObject;

    struct Pose {
        Vec3 position{0};
        Quat rotation = NoRotation;
        Vec3 scale{1};
    };

    Transform() = default;
    ~Transform() = default;

    const Transform* ParentTransform() const;
    /// Its scale is exact only while no ancestor skews the object.
    Pose WorldPose() const;
    void SetWorldPose(const Pose& pose);
    void Invalidate();

    Pose _local;
    mutable Mat4 _localToWorld{1};
    mutable bool _stale = true;
};

} // namespace Engine
