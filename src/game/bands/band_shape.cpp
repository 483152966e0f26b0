#include "game/bands/band_shape.hpp"

#include <numbers>

using namespace Engine;

namespace {

constexpr float Pi = std::numbers::pi_v<float>;

constexpr int Segments = 30;
// Along a half loop, from 0 to 1: the upper strand, the turn, the lower strand.
constexpr float TurnStart = 0.4f;
constexpr float TurnEnd = 0.8f;
constexpr float Tip = (TurnStart + TurnEnd) / 2;

constexpr float RestRadius = 0.155f;
constexpr float TautRadius = 0.115f;
/// The length at which a dragged band is as thin as it gets.
constexpr float TautLength = 10;
/// Half the gap between the strands, where the finger holds them apart and at the press point.
constexpr float FingerGap = 0.42f;
constexpr float PinnedGap = 0.2f;

/// Enough to clear the sponge and every band on it.
constexpr float ClearingLift = 2.5f;
/// Keeps ripples of the foam from covering the rubber.
constexpr float SeatedLift = 0.15f;

/// A point of half a loop with straight strands and an elliptic turn.
Vec2 OnHalfLoop(float strandLength, Vec2 turnRadii, float along) {
    const float strand = Clamp01(along / TurnStart) - Clamp01((along - TurnEnd) / (1 - TurnEnd));
    const float angle = Pi * Clamp01((along - TurnStart) / (TurnEnd - TurnStart));
    // Strands of no length would have no direction.
    return Vec2(std::max(strandLength, 0.01f) * strand, 0) +
           turnRadii * Vec2(std::sin(angle), std::cos(angle));
}

TubePoint Blend(const TubePoint& from, const TubePoint& to, float weight) {
    return {Lerp(from.position, to.position, weight), Lerp(from.radius, to.radius, weight),
            Lerp(from.lift, to.lift, weight), Lerp(from.exposure, to.exposure, weight)};
}

TubePoint Held(const BandShape& shape, float side, float along) {
    const Vec3 span = shape.heldTo - shape.heldFrom;
    const float length = glm::length(span);
    const Vec3 toFinger = length > 1e-3f ? span / length : Axis::Right;
    const Vec3 outwards = toFinger * (glm::dot(toFinger, shape.toEnd) < 0 ? -side : side);
    const Vec3 across = glm::cross(toFinger, Axis::Up);

    const float tautness = Clamp01(length / TautLength);
    const Vec3 onAxis = outwards * OnHalfLoop(length / 2, Vec2(0), along).x;
    const float nearFinger = Clamp01(glm::dot(onAxis, toFinger) / std::max(length, 1.0f) + 0.5f);
    const float gap = Lerp(FingerGap, PinnedGap, std::sqrt(tautness) * (1 - nearFinger * 0.75f));
    const Vec2 point = OnHalfLoop(length / 2, Vec2(gap), along);
    return {shape.heldFrom + span / 2.0f + outwards * point.x + across * point.y,
            Lerp(RestRadius, TautRadius, tautness), ClearingLift};
}

TubePoint Wrapped(const BandShape& shape, float side, float along) {
    const float halfWidth = glm::length(shape.toEnd);
    // A band whose line misses the sponge has no width and nothing to show.
    const float radius = std::min(RestRadius, halfWidth);
    const Vec2 half = Vec2(halfWidth, glm::length(shape.toTop)) + radius * Lerp(0.8f, 0.35f, shape.bend);
    // The sponge's rounded rim is squeezed along with the rest of it.
    const float turnWidth = std::min(half.x, Lerp(half.y, 0.15f + half.x * 0.2f, shape.bend));
    const Vec2 point = OnHalfLoop(half.x - turnWidth, {turnWidth, half.y}, along);
    const float exposure = 1 - glm::smoothstep(Tip - 0.1f, Tip + 0.05f, along);
    return {shape.center + Normalized(shape.toEnd) * (side * point.x) + Normalized(shape.toTop) * point.y,
            radius, SeatedLift * exposure, exposure};
}

/// A slack piece that wriggles away from the cut, which lies at 0.
TubePoint Flung(const BandShape& shape, float side, float along) {
    const float halfWidth = glm::length(shape.toEnd);
    const Vec3 outwards = Normalized(shape.toEnd) * side;
    const float distance = halfWidth * 0.85f + 0.6f + shape.drift + along * (1.3f + halfWidth * 0.2f);
    const float wave = std::sin(along * 2.4f * Pi - (shape.cut + shape.drift) * 4);
    return {shape.center + shape.toTop + outwards * distance + glm::cross(outwards, Axis::Up) * (wave * 0.3f),
            RestRadius, ClearingLift};
}

} // namespace

std::vector<TubePoint> BandShape::Half(float side) const {
    // Past the first hint of a cut, what ran under the sponge is drawn up into the piece.
    const float snapped = glm::smoothstep(0.15f, 0.4f, cut);

    std::vector<TubePoint> line(Segments + 1);
    for (int i = 0; i <= Segments; ++i) {
        const float along = float(i) / Segments;
        const float onLoop = along * Lerp(1.0f, Tip, snapped);
        const TubePoint loop = Blend(Held(*this, side, onLoop), Wrapped(*this, side, onLoop), attach);
        // The cut end leads and the rest follows, like a whip.
        line[i] = Blend(loop, Flung(*this, side, along), Lerp(cut, cut * cut, Clamp01(onLoop / Tip)));
        // The foam springs back faster than the pieces leave it.
        line[i].lift = Lerp(line[i].lift, ClearingLift, snapped * loop.exposure);
    }
    return line;
}
