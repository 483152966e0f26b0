/*
 * Turns a polygon with rounded corners into an evenly spaced rim centred on the origin. Corners
 * become arcs first, then the whole is centred, stretched and resampled, and only the final points
 * are checked.
 */
#include "game/sponge/shape_outline.hpp"

namespace Gameplay {
namespace {

constexpr int OutlinePoints = 240;
constexpr int ArcSteps = 48;

// Appends an arc of 49 points. It starts where the circle touches the incoming edge: for a right
// angle and a radius of 1, that is 1 unit before the corner. The sign of the turn lets one formula
// serve left and right turns.
void AddRoundedCorner(Engine::Outline& outline, Vec2 before, Vec3 cornerAndRadius, Vec2 after) {
    const Vec2 corner(cornerAndRadius);
    const float radius = cornerAndRadius.z;
    const Vec2 in = glm::normalize(corner - before);
    const Vec2 out = glm::normalize(after - corner);
    const float turn = std::atan2(Engine::Cross(in, out), glm::dot(in, out));
    const Vec2 start = corner - in * (radius * std::tan(std::abs(turn) / 2));
    const Vec2 left{-in.y, in.x};
    for (int step = 0; step <= ArcSteps; ++step) {
        const float angle = turn * static_cast<float>(step) / ArcSteps;
        outline.points.push_back(start + (in * std::sin(angle) + left * (1 - std::cos(angle))) *
                                             (radius * glm::sign(turn)));
    }
}

bool CirclesTheOrigin(const Engine::Outline& outline) {
    // Written as a negation so that NaN, as from two equal neighbouring corners, counts as turning
    // back too.
    const auto turnsBack = [](Vec2 a, Vec2 b) { return !(Engine::Cross(a, b) > 0); };
    return !outline.points.empty() &&
           std::ranges::adjacent_find(outline.points, turnsBack) == outline.points.end();
}

} // namespace

Engine::Outline ReadShapeOutline(const Engine::JsonReader& shape) {
    const auto corners = shape.Get<std::vector<Vec3>>("corners");
    const std::size_t count = corners.size();
    if (count < 3) {
        shape["corners"].Fail("needs three corners or more");
    }
    Engine::Outline outline;
    for (std::size_t i = 0; i < count; ++i) {
        AddRoundedCorner(outline, corners[(i + count - 1) % count], corners[i], corners[(i + 1) % count]);
    }

    const Vec2 centre = (outline.Min() + outline.Max()) / 2.0f;
    const Vec2 stretch = shape.Get("stretch", Vec2(1));
    for (Vec2& point : outline.points) {
        point = (point - centre) * stretch;
    }
    // After the stretch, which would otherwise make the spacing uneven again.
    outline = outline.Resampled(OutlinePoints);
    if (!CirclesTheOrigin(outline)) {
        shape["corners"].Fail(
            "must run counter-clockwise round the centre, with roundings that don't overlap");
    }
    return outline;
}

} // namespace Gameplay
