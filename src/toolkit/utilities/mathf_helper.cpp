/*
 * Rounds numbers to steps and answers questions about points and segments in a plane.
 * `IsLinesIntersect` combines the turns from `GetOrientation` with the box test of `IsOnSegment`;
 * the functions share no state.
 */
#include "toolkit/utilities/mathf_helper.hpp"

#include "toolkit/extensions/vectors.hpp"

#include <cmath>

namespace LumoGames::Utilities {

float LumoMathf::Step(float value, float min, float max, int stepCount) {
    if (std::abs(value - max) < 0.001f || min == max || stepCount == 0) {
        return value;
    }
    const float step = (max - min) / static_cast<float>(stepCount);
    // For 7 between 0 and 10 in 4 steps, `step` is 2.5, the quotient 2.8 is cut to 2, and the
    // result is 5.
    return min + step * std::trunc((value - min) / step);
}

float LumoMathf::Angle(Vec3 startPoint, Vec3 endPoint) {
    return ::Extensions::ToAngle(startPoint, endPoint);
}

namespace MathfHelper {

Orientation GetOrientation(Vec2 p, Vec2 q, Vec2 r) {
    // The sign of a cross product: (0, 0), (1, 0), (1, 1) gives 0 * 0 - 1 * 1 = -1, a
    // counterclockwise turn.
    const float turn = (q.y - p.y) * (r.x - q.x) - (q.x - p.x) * (r.y - q.y);
    if (turn == 0) {
        return Orientation::Collinear;
    }
    return turn > 0 ? Orientation::Clockwise : Orientation::Counterclockwise;
}

bool IsOnSegment(Vec2 p, Vec2 q, Vec2 r) {
    return q == glm::clamp(q, glm::min(p, r), glm::max(p, r));
}

bool IsLinesIntersect(Vec2 p1, Vec2 q1, Vec2 p2, Vec2 q2) {
    const auto liesOn = [](Vec2 point, Vec2 from, Vec2 to) {
        return GetOrientation(from, to, point) == Orientation::Collinear && IsOnSegment(from, point, to);
    };
    // Each segment's ends must lie differently to the other's line. With four points in line all
    // turns are equal, so only `liesOn` finds an overlap.
    const bool cross = GetOrientation(p1, q1, p2) != GetOrientation(p1, q1, q2) &&
                       GetOrientation(p2, q2, p1) != GetOrientation(p2, q2, q1);
    return cross || liesOn(p2, p1, q1) || liesOn(q2, p1, q1) || liesOn(p1, p2, q2) || liesOn(q1, p2, q2);
}

bool IsOnLine(Vec2 point, Vec2 linePointA, Vec2 linePointB) {
    const float detour = glm::distance(point, linePointA) + glm::distance(point, linePointB) -
                         glm::distance(linePointA, linePointB);
    // The allowed distance from the line grows with its length: halfway along 10 units, a point
    // 0.5 beside it adds about 0.05 and passes.
    return std::abs(detour) < 0.1f;
}

} // namespace MathfHelper
} // namespace LumoGames::Utilities
