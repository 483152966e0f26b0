/*
 * Places, scales and shows one rubber band from press to cut. Initialize lays it on the press
 * point, Stretch pulls it to the finger, Attach fixes its line, and the pose functions wrap it
 * around the sponge. Wrapping casts rays at the sponge to get a Span, turns that into a Pose and
 * applies it through SetPose. The scales are worked out from the marker objects in the rig, so the
 * markers' local positions serve as units of length.
 */
#include "game/bands/band.hpp"

#include "game/bands/band_renderer.hpp"
#include "game/bands/sponge_band_animation.hpp"
#include "toolkit/extensions/layers.hpp"
#include "toolkit/extensions/vectors.hpp"
#include "toolkit/utilities/mathf_helper.hpp"
#include "engine/deform/outline.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/physics.hpp"

using namespace Engine;
using Extensions::WithY;
using Shape = BandRenderer::BlendShape;

namespace {

/// The height of the sponge's middle, and so of a wrapped band's.
constexpr float CenterHeight = 1;
constexpr float HoverScale = 1.3f;

// A row costs up to two rays and a top step one, so a full measurement casts at most 2 * 100 + 51
// = 251.
constexpr int CrossSectionRows = 100;
constexpr float SideRayDistance = 100;
constexpr int TopSteps = 50;
constexpr float TopRayHeight = 1000;

/// A swipe is sampled every 0.1 units: it can't step over a band this thick.
constexpr float SwipeThickness = 0.4f;
/// The rubber reaches this far beyond the foam at each end.
constexpr float SwipeOverhang = 0.25f;

// The unit's sign is dropped because the end pivots lie on the negative x side: a length of 4 over
// 2 * -1 gives 2. A marker at 0 yields 0 instead of a division by zero.
float RatioOrZero(float length, float unit) {
    return unit == 0 ? 0 : length / std::abs(unit);
}

// Multiplies the local scales up to the top of the scene and leaves rotation out. Null gives 1,
// which ends the recursion and also serves a band without a parent.
Vec3 WorldScaleOf(const GameObject* object) {
    return object ? object->LocalScale() * WorldScaleOf(object->Parent()) : Vec3(1);
}

GameObject& AddMarker(GameObject& parent, std::string name, Vec3 position) {
    GameObject& marker = parent.AddChild(std::move(name));
    marker.SetLocalPosition(position);
    return marker;
}

} // namespace

void Band::Initialize(Vec3 hitInfoPoint, Ref<Engine::Bulge> bulge, const Material& bandMat) {
    _initialPosition = hitInfoPoint;
    _bulge = std::move(bulge);
    _isInitialized = true;
    _rig.renderer->SetMaterial(bandMat);
    // Both ends are held at one point, so the band has no length until it is stretched.
    _rig.renderer->Hold(hitInfoPoint, hitInfoPoint);
    SetAttachBlendShapeProgress(0);
    SetAttachBendBlendShapeProgress(0);
    SetCutBlendShapeProgress(0);
}

void Band::Stretch(Vec3 lastPos) {
    _endPosition = lastPos;
    _wasStretched = true;
    TurnAlongLine();
    const float length = glm::length(WithY(lastPos - _initialPosition, 0));
    // With the pivot at -1 the unscaled band is 2 wide: a drag of 3 gives a stretch of 1.5 and a
    // height scale of 1.3.
    const float stretch = RatioOrZero(length, 2 * _rig.stretchPivot->LocalPosition().x);
    SetScale({stretch, stretch * 0.2f + 1, 1});
    // Turning and scaling both move the pivot, so this comes after them: it shifts the band until
    // the pivot lies on the press point.
    Object().SetPosition(_initialPosition + Object().Position() - _rig.stretchPivot->Position());
    _rig.renderer->Hold(_initialPosition, lastPos);
}

void Band::Attach(Vec3 firstPos, Vec3 secondPos, bool isPerfect) {
    _initialPosition = firstPos;
    _endPosition = secondPos;
    // When both points have the same x, the second one counts as the right.
    const bool firstIsRight = firstPos.x > secondPos.x;
    _rightPos = WithY(firstIsRight ? firstPos : secondPos, 0);
    _leftPos = WithY(firstIsRight ? secondPos : firstPos, 0);
    _isPerfect = isPerfect;
    SetAttachedPoints(firstPos, secondPos);
    // A dragged band sets out from where the finger left it, also when it snaps to its nodes.
    if (!_wasStretched) {
        _rig.renderer->Hold(firstPos, secondPos);
    }
}

void Band::UpdateAttachment() {
    SetPose(CalculateTargetTransform(_initialPosition, _endPosition));
}

// Compares the attached points, not the present pose, so both bands need their points set first.
bool Band::IsIntersect(const Band& band) const {
    return LumoGames::Utilities::MathfHelper::IsLinesIntersect(
        FromAbove(_attachedPoint1), FromAbove(_attachedPoint2), FromAbove(band._attachedPoint1),
        FromAbove(band._attachedPoint2));
}

// The colliders go first, so that the band can't be hit again while the listeners respond.
void Band::OnCutStarted() {
    DisableColliders();
    CutStarted.Raise();
}

void Band::Cut() {
    // Killed before the object goes, so that the animation doesn't carry on with a destroyed band.
    if (_animation) {
        _animation->Kill();
    }
    Object().Destroy();
}

void Band::Enable() {
    Object().SetActive(true);
}

void Band::Disable() {
    Object().SetActive(false);
}

void Band::EnableMesh() {
    _rig.renderer->SetEnabled(true);
}

void Band::DisableMesh() {
    _rig.renderer->SetEnabled(false);
}

void Band::ChangeCollidersActivity(bool state) {
    for (const Ref<Collider>& collider : _rig.colliders) {
        collider->SetEnabled(state);
    }
}

// Scans rows from the height of `firstPos` down to just above 0: from a height of 2 they lie at 2,
// 1.98 and so on to 0.02. A start at or below 0 leaves nothing to scan.
std::pair<Vec3, Vec3> Band::GetXPoints(Vec3 firstPos, Vec3 secPos) {
    std::pair widest(Vec3(0), Vec3(0));
    if (firstPos.y <= 0) {
        return widest;
    }
    // The ray starts far behind the point and runs towards the other one, so it meets the foam
    // from outside even when the point itself lies inside it.
    const auto hitFromBehind = [](Vec3 point, Vec3 direction, float height) {
        return Physics::Raycast({WithY(point - direction * SideRayDistance, height), direction},
                                Layers::Sponge);
    };
    const Vec3 direction = Normalized(secPos - firstPos);
    // Lower than any distance, so the first row hit from both sides is taken. Later rows must be
    // strictly wider, so among equal ones the highest stays.
    float bestWidth = std::numeric_limits<float>::lowest();
    for (int row = 0; row < CrossSectionRows; ++row) {
        const float height = firstPos.y * (1 - float(row) / CrossSectionRows);
        const auto first = hitFromBehind(firstPos, direction, height);
        const auto second = first ? hitFromBehind(secPos, -direction, height) : std::nullopt;
        if (second && glm::distance(first->point, second->point) > bestWidth) {
            bestWidth = glm::distance(first->point, second->point);
            widest = {first->point, second->point};
        }
    }
    return widest;
}

Vec3 Band::GetYPoints(Vec3 firstPos, Vec3 secPos) {
    // Optional, so that a hit at or below height 0 still counts and only a complete miss gives
    // zero.
    std::optional<Vec3> top;
    for (int step = 0; step <= TopSteps; ++step) {
        const Vec3 above = Lerp(firstPos, secPos, float(step) / TopSteps) + Axis::Up * TopRayHeight;
        const auto hit = Physics::Raycast({above, -Axis::Up}, Layers::Sponge);
        if (hit && (!top || hit->point.y > top->y)) {
            top = hit->point;
        }
    }
    return top.value_or(Vec3(0));
}

Band::Span Band::MeasureSponge(Vec3 firstPos, Vec3 secPos) {
    const auto [left, right] = GetXPoints(firstPos, secPos);
    // The top is sought between the measured ends, not the given points, so that the samples are
    // spent over the foam.
    return {left, right, GetYPoints(left, right).y};
}

Band::Pose Band::CalculateTargetTransform(Vec3 firstPos, Vec3 secPos) const {
    return PoseFor(MeasureSponge(firstPos, secPos));
}

// With the pivots of MakeBand, a width of 3 gives 1.5. Height counts from the band's middle, so a
// top at 2.5 gives (2.5 - 1) / 1 = 1.5. `sizes.z` is not used.
Vec3 Band::CalculateTargetScale(Vec3 sizes) const {
    return {RatioOrZero(sizes.x, 2 * _rig.attachPivot->LocalPosition().x),
            RatioOrZero(sizes.y - CenterHeight, _rig.attachTopPivot->LocalPosition().y), 1};
}

void Band::ToPerfectStretchPosition() {
    const Pose wrap = CalculateTargetTransform(_initialPosition, _endPosition);
    // SetPose leaves the rotation alone, so the turn has to be made here.
    TurnAlongLine();
    SetPose({wrap.position, wrap.scale * Vec3(HoverScale, HoverScale, 1)});
}

// Reads the span back from the markers. The right end is the left one mirrored through the
// object's position: a band at x 5 with its pivot at 3 ends at 7.
Band::Span Band::CalculateCurrentPoints() const {
    const Vec3 left = _rig.attachPivot->Position();
    return {left, 2.0f * Object().Position() - left, _rig.attachTopPivot->Position().y};
}

void Band::FitTo(const Span& span) {
    SetPose(PoseFor(span));
}

Vec3 Band::Scale() const {
    return WorldScaleOf(&Object());
}

void Band::SetScale(Vec3 scale) {
    // Dividing by the parents' scale makes `scale` hold in the world: under a parent scaled by 10,
    // a wanted 2 becomes a local 0.2.
    Object().SetLocalScale(scale / WorldScaleOf(Object().Parent()));
    for (const Ref<Collider>& collider : _rig.colliders) {
        // The collider is scaled along with the band, so its overhang is divided by that scale. At
        // a scale of 2 it gets 1.125, and the end at 2 reaches to 2.25, the same 0.25 as at any
        // other length.
        collider->Object().SetLocalScale({1 + RatioOrZero(SwipeOverhang, scale.x), 1, 1});
    }
}

float Band::AttachBlendShapeProgress() const {
    return _rig.renderer->BlendShapeWeight(Shape::Attach);
}

void Band::SetAttachBlendShapeProgress(float value) {
    _rig.renderer->SetBlendShapeWeight(Shape::Attach, value);
}

float Band::AttachBendBlendShapeProgress() const {
    return _rig.renderer->BlendShapeWeight(Shape::AttachBend);
}

void Band::SetAttachBendBlendShapeProgress(float value) {
    _rig.renderer->SetBlendShapeWeight(Shape::AttachBend, value);
}

float Band::CutBlendShapeProgress() const {
    return _rig.renderer->BlendShapeWeight(Shape::Cut);
}

void Band::SetCutBlendShapeProgress(float value) {
    _rig.renderer->SetBlendShapeWeight(Shape::Cut, value);
    // The mesh is turned half round about z while the cut shape has no weight, and stands unturned
    // as soon as it has some.
    _rig.meshPivot->SetLocalRotation(CutBlendShapeProgress() != 0 ? NoRotation : Euler({0, 0, 180}));
}

float Band::FadeProgress() const {
    return BandMaterial().GetFloat(BandRenderer::OpacityProperty);
}

void Band::SetFadeProgress(float value) {
    BandMaterial().SetFloat(BandRenderer::OpacityProperty, Clamp01(value));
}

// The order is negated: offset 1 sorts at -1, after offset 3 at -3, and so is drawn over it.
void Band::SetZOffset(int offset) {
    _zOffset = offset;
    BandMaterial().SetInt(BandRenderer::ZOffsetProperty, offset);
    // Shadows and faded bands blend with what is under them, which has to be there first.
    _rig.renderer->SetSortingOrder(-offset);
}

Material& Band::BandMaterial() const {
    return _rig.renderer->GetMaterial();
}

Vec3 Band::MidPoint() const {
    return _rig.midPoint->Position();
}

void Band::SetAttachedPoints(Vec3 point1, Vec3 point2) {
    _attachedPoint1 = point1;
    _attachedPoint2 = point2;
}

void Band::OnDisable() {
    KillTweens(Object());
}

// Only x and z come from the middle of the two ends; the height is fixed, whatever height the ends
// were measured at.
Band::Pose Band::PoseFor(const Span& span) const {
    return {WithY((span.left + span.right) / 2.0f, CenterHeight),
            CalculateTargetScale({glm::distance(span.left, span.right), span.top, 1})};
}

void Band::SetPose(const Pose& pose) {
    Object().SetPosition(pose.position);
    SetScale(pose.scale);
}

// The height difference is dropped, so the band stays level and turns only about the vertical.
void Band::TurnAlongLine() {
    Object().SetRight(WithY(Normalized(_endPosition - _initialPosition), 0));
}

Band& MakeBand(GameObject* parent) {
    GameObject& object = GameObject::Create("Band");
    object.SetParent(parent);
    GameObject& meshPivot = object.AddChild("MeshPivot");
    GameObject& swipeArea = object.AddChild("SwipeArea");
    swipeArea.SetLayer(Layers::Band);
    // Only around the upper strand, which is the one that the player sees.
    BoxCollider& collider = swipeArea.Add<BoxCollider>(Axis::Up, Vec3(2, 0.2f, SwipeThickness));

    // The pivots at -1 and the tops at 1 match a mesh 2 wide; moving them changes every scale that
    // is worked out from them.
    return object.Add<Band>(Band::Rig{.renderer = meshPivot.Add<BandRenderer>(),
                                      .colliders = {Ref<Collider>(collider)},
                                      .midPoint = AddMarker(object, "MidPoint", Axis::Up),
                                      .meshPivot = meshPivot,
                                      .stretchPivot = AddMarker(object, "StretchPivot", -Axis::Right),
                                      .attachPivot = AddMarker(object, "AttachPivot", -Axis::Right),
                                      .attachTopPivot = AddMarker(object, "AttachTopPivot", Axis::Up)});
}
