#pragma once

#include "engine/core/math.hpp"

#include <array>
#include <vector>

namespace Engine {
class BoxCollider;
}

/// Boxes, and things that are thrown.
namespace LumoGames::Utilities::PhysicsHelper {

inline constexpr Vec3 Gravity{0, -9.81f, 0};

/// What the flight of a body in the xy plane depends on.
struct Rigidbody2D {
    float gravityScale = 1;
    float linearDamping = 0;
};

/// In the world: the bottom four from (-x, -z) over (+x, -z) round, then the top four likewise.
std::array<Vec3, 8> GetBoxColliderVertexPoints(const Engine::BoxCollider& boxCollider);

/// The first point is the start.
std::vector<Vec2> GetTrajectoryPoints(Vec2 startPosition, Vec2 velocity, int stepCount,
                                      float timeBetweenSteps);

/// The velocity for a throw from start to end that rises at `degree`. Throws when the end is too high for
/// that.
Vec3 GetTravelVelocity(Vec3 startPoint, Vec3 endPoint, float degree);

/// Where a body will be after each of the next `steps` eighths of a fixed step.
std::vector<Vec2> Plot(const Rigidbody2D& rigidbody, Vec2 position, Vec2 velocity, int steps);

} // namespace LumoGames::Utilities::PhysicsHelper
