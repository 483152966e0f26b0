#pragma once

#include "engine/core/math.hpp"

namespace LumoGames::Utilities {

namespace LumoMathf {

/// Rounds towards `min` to one of `stepCount` equal steps. A value at `max`, and any value when the steps
/// have no size, stays as it is.
float Step(float value, float min, float max, int stepCount);

/// See `Extensions::ToAngle`.
float Angle(Vec3 startPoint, Vec3 endPoint);

} // namespace LumoMathf

/// Segments in a plane.
namespace MathfHelper {

using LumoMathf::Angle;
using LumoMathf::Step;

enum class Orientation { Collinear, Clockwise, Counterclockwise };

/// Which way the path from `p` over `q` to `r` turns.
Orientation GetOrientation(Vec2 p, Vec2 q, Vec2 r);

/// Whether `q` lies in the box that `p` and `r` span: for three points in line, between the two.
bool IsOnSegment(Vec2 p, Vec2 q, Vec2 r);

/// Whether the segments from `p1` to `q1` and from `p2` to `q2` touch or cross.
bool IsLinesIntersect(Vec2 p1, Vec2 q1, Vec2 p2, Vec2 q2);

/// Whether the way from A to B grows by less than 0.1 when it leads over `point`.
bool IsOnLine(Vec2 point, Vec2 linePointA, Vec2 linePointB);

} // namespace MathfHelper
} // namespace LumoGames::Utilities
