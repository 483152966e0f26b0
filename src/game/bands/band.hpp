#pragma once

#include "game/level/nodes_pair.hpp"
#include "engine/scene/component.hpp"

#include <memory>
#include <vector>

namespace Engine {
class Bulge;
class Collider;
class Material;
} // namespace Engine

class BandRenderer;
class SpongeBandAnimation;

/// One rubber band: stretched from the press point to the finger, then wrapped around the sponge on the
/// line between its two end points. Its x axis runs along that line.
class Band final : public Engine::Component {
public:
    /// The pieces of a band's object.
    struct Rig {
        Ref<BandRenderer> renderer;
        /// On direct children of the band's object.
        std::vector<Ref<Engine::Collider>> colliders;
        Ref<GameObject> midPoint;
        Ref<GameObject> meshPivot;
        /// The end that stays on the press point.
        Ref<GameObject> stretchPivot;
        /// One end and the top of the wrapped band.
        Ref<GameObject> attachPivot;
        Ref<GameObject> attachTopPivot;
    };

    /// The two ends of a band or of a cut through the sponge, and the height of its top.
    struct Span {
        Vec3 left{0};
        Vec3 right{0};
        float top = 0;
    };

    struct Pose {
        Vec3 position{0};
        Vec3 scale{1};
    };

    explicit Band(Rig rig) : _rig(std::move(rig)) {}

    /// The band takes a copy of `bandMat`, so that it fades and is layered on its own.
    void Initialize(Vec3 hitInfoPoint, Ref<Engine::Bulge> bulge, const Engine::Material& bandMat);
    /// Draws the free end to `lastPos`.
    void Stretch(Vec3 lastPos);
    /// Fixes the band's line. Until its animation has measured the dent, the two points also stand for
    /// the attached points.
    void Attach(Vec3 firstPos, Vec3 secondPos, bool isPerfect);
    /// Fits the band to the sponge's present shape.
    void UpdateAttachment();
    /// Whether the two bands cross or touch, seen from above.
    bool IsIntersect(const Band& band) const;

    /// Switches the colliders off and raises `CutStarted`.
    void OnCutStarted();
    /// Destroys the band at once.
    void Cut();

    void Enable();
    void Disable();
    void EnableMesh();
    void DisableMesh();
    void EnableColliders() { ChangeCollidersActivity(true); }
    void DisableColliders() { ChangeCollidersActivity(false); }
    void ChangeCollidersActivity(bool state);

    /// The ends of the sponge's widest cross-section on the line, at or below the height of `firstPos`.
    /// The first lies on the side of `firstPos`; both are zero when the line misses the sponge.
    static std::pair<Vec3, Vec3> GetXPoints(Vec3 firstPos, Vec3 secPos);
    /// The sponge's highest point between the two, or zero.
    static Vec3 GetYPoints(Vec3 firstPos, Vec3 secPos);
    /// Both of the above.
    static Span MeasureSponge(Vec3 firstPos, Vec3 secPos);

    /// The pose that wraps the sponge on the line.
    Pose CalculateTargetTransform(Vec3 firstPos, Vec3 secPos) const;
    /// The scale at which the band is `sizes.x` wide and its top lies at the height `sizes.y`.
    Vec3 CalculateTargetScale(Vec3 sizes) const;
    /// Lines the band up with its end points, hovering around the sponge.
    void ToPerfectStretchPosition();
    Span CalculateCurrentPoints() const;
    /// Moves and scales the band so that it covers `span`.
    void FitTo(const Span& span);

    /// The scale in the world, which stays the same when the band rides on the much larger sponge.
    Vec3 Scale() const;
    void SetScale(Vec3 scale);

    // Blend shape weights, 0 to 100.
    float AttachBlendShapeProgress() const;
    void SetAttachBlendShapeProgress(float value);
    float AttachBendBlendShapeProgress() const;
    void SetAttachBendBlendShapeProgress(float value);
    float CutBlendShapeProgress() const;
    void SetCutBlendShapeProgress(float value);

    /// From 0, invisible, to 1.
    float FadeProgress() const;
    void SetFadeProgress(float value);

    /// A band with a lower offset lies over one with a higher.
    int ZOffset() const { return _zOffset; }
    void SetZOffset(int offset);

    Engine::Material& BandMaterial() const;
    const Engine::Material& SharedBandMaterial() const { return BandMaterial(); }

    bool IsInitialized() const { return _isInitialized; }
    /// Whether the band snapped exactly onto its node pair.
    bool IsPerfect() const { return _isPerfect; }
    /// The end points at height 0; the right one has the greater x.
    Vec3 LeftPos() const { return _leftPos; }
    Vec3 RightPos() const { return _rightPos; }
    Vec3 MidPoint() const;

    /// Where the band ends on the fully dented sponge.
    Vec3 AttachedPoint1() const { return _attachedPoint1; }
    Vec3 AttachedPoint2() const { return _attachedPoint2; }
    void SetAttachedPoints(Vec3 point1, Vec3 point2);

    /// Whether the attach animation has ended, so that the band follows the sponge.
    bool Attached() const { return _attached; }
    void SetAttached(bool attached) { _attached = attached; }

    ::NodeType NodeType() const { return _nodeType; }
    void SetConnectedNodeType(::NodeType type) { _nodeType = type; }

    /// The attach animation; null while the band is dragged.
    const std::shared_ptr<SpongeBandAnimation>& SBAnimation() const { return _animation; }
    void SetAnimation(std::shared_ptr<SpongeBandAnimation> anim) { _animation = std::move(anim); }

    /// The dent that this band presses into the sponge.
    Ref<Engine::Bulge> Bulge() const { return _bulge; }

    Event<> CutStarted;

private:
    void OnDisable() override;

    Pose PoseFor(const Span& span) const;
    void SetPose(const Pose& pose);
    void TurnAlongLine();

    Rig _rig;
    Vec3 _initialPosition{0};
    Vec3 _endPosition{0};
    Vec3 _leftPos{0};
    Vec3 _rightPos{0};
    Vec3 _attachedPoint1{0};
    Vec3 _attachedPoint2{0};
    Ref<Engine::Bulge> _bulge;
    std::shared_ptr<SpongeBandAnimation> _animation;
    ::NodeType _nodeType = ::NodeType::Form;
    int _zOffset = 0;
    bool _isInitialized = false;
    bool _wasStretched = false;
    bool _isPerfect = false;
    bool _attached = false;
};

/// A band under `parent`, or at the top of the scene for null. It shows once it is initialised.
Band& MakeBand(GameObject* parent);
