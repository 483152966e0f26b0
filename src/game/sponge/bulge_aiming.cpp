/*
 * Turns a line through two points into the placement, width and strength of a bulge on the sponge.
 * Rays cast inwards from both ends measure the width, which then sets both the chord length and
 * part of the amount. AddFullBulge measures before it adds the bulge, so the new one has no part
 * in the width.
 */
#include "game/sponge/bulge_aiming.hpp"

#include "game/sponge/sponge.hpp"
#include "toolkit/extensions/layers.hpp"
#include "engine/physics/physics.hpp"

namespace Gameplay::BulgeAiming {
namespace {

using Engine::Bulge;

constexpr float RayRunUp = 1000;

/// Where a ray that comes from far beyond `from` and heads for `towards` meets the sponge.
Vec3 RimPoint(Vec3 from, Vec3 towards, float height) {
    // The points must differ when seen from above, or there is no direction to normalise.
    const Vec3 direction = Engine::Normalized(towards - from);
    Vec3 origin = from - direction * RayRunUp;
    origin.y = height;
    const auto hit = Engine::Physics::Raycast({origin, direction}, Layers::Sponge);
    return hit ? hit->point : Vec3(0);
}

} // namespace

float MeasureWidth(Vec3 first, Vec3 second, float height) {
    // Heights are dropped so that both rays run level.
    first.y = second.y = 0;
    return glm::distance(RimPoint(first, second, height), RimPoint(second, first, height));
}

void Aim(Bulge& bulge, Vec3 first, Vec3 second, float width) {
    const Vec2 right = Engine::FromAbove(first.x > second.x ? first : second);
    const Vec2 left = Engine::FromAbove(first.x > second.x ? second : first);
    const Vec2 leftwards = left - right;
    const float yaw = std::atan2(leftwards.x, leftwards.y);
    // A unit vector at right angles to the line, so either point gives the same offset. For points
    // (-1, 2) and (1, 2) seen from above, the yaw is -90 degrees, this is (0, 1) and the offset is
    // -2 / Scale.
    const Vec2 across{std::cos(yaw), -std::sin(yaw)};
    bulge.SetGizmo({
        .position = {-glm::dot(left, across) / Sponge::Scale, 0, 0},
        .rotation = {0, glm::degrees(yaw), 0},
        .scale = {1 / Sponge::Scale, 0.5f, 1 / Sponge::Scale},
    });
    bulge.SetFallOff({Bulge::UsualFallOff, 0, 0});
    bulge.SetChordLength(width);
}

Vec3 FullAmount(float squeezeFactor, float width) {
    return {0, Bulge::FullGrooveAmount, Bulge::AmountPerPinchedUnit * squeezeFactor * width};
}

Bulge& AddFullBulge(GameObject& sponge, Vec3 first, Vec3 second, float squeezeFactor) {
    const float width = MeasureWidth(first, second, Sponge::RestHeight);
    Bulge& bulge = sponge.Add<Bulge>();
    Aim(bulge, first, second, width);
    bulge.SetAmount(FullAmount(squeezeFactor, width));
    return bulge;
}

} // namespace Gameplay::BulgeAiming
