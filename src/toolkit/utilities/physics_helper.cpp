/*
 * Finds the corners of a box in the world and the paths of thrown bodies. `GetTrajectoryPoints`
 * evaluates the flight formula at each time, `Plot` adds up small steps and so can include
 * damping, and `GetTravelVelocity` works backwards from the end point to the launch.
 */
#include "toolkit/utilities/physics_helper.hpp"

#include "toolkit/utilities/mathf_helper.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/box_collider.hpp"

#include <cmath>
#include <stdexcept>

namespace LumoGames::Utilities::PhysicsHelper {
namespace {

constexpr float VelocityIterations = 8;

} // namespace

std::array<Vec3, 8> GetBoxColliderVertexPoints(const Engine::BoxCollider& boxCollider) {
    std::array<Vec3, 8> corners{
        {{-1, -1, -1}, {1, -1, -1}, {1, -1, 1}, {-1, -1, 1}, {-1, 1, -1}, {1, 1, -1}, {1, 1, 1}, {-1, 1, 1}}};
    for (Vec3& corner : corners) {
        // The signs in `corner` pick half the size in each direction around the centre, in the
        // box's own space; the object then takes the point into the world.
        corner =
            boxCollider.Object().TransformPoint(boxCollider.Center() + corner * boxCollider.Size() / 2.0f);
    }
    return corners;
}

std::vector<Vec2> GetTrajectoryPoints(Vec2 startPosition, Vec2 velocity, int stepCount,
                                      float timeBetweenSteps) {
    std::vector<Vec2> points;
    for (int step = 0; step < stepCount; ++step) {
        const float time = static_cast<float>(step) * timeBetweenSteps;
        points.push_back(startPosition + velocity * time + Vec2(0, 0.5f * Gravity.y * time * time));
    }
    return points;
}

Vec3 GetTravelVelocity(Vec3 startPoint, Vec3 endPoint, float degree) {
    const float elevation = glm::radians(degree);
    const float distance = glm::distance(startPoint, endPoint);
    // How far gravity has to pull the body below its straight launch line by the time it arrives.
    // For 10 units on level ground at 45 degrees it is 10, and the speed comes to about 9.9.
    const float drop = distance * std::tan(elevation) + startPoint.y - endPoint.y;
    // Written as a negation so that NaN is refused too.
    if (!(drop > 0)) {
        throw std::domain_error("No throw at this angle reaches the end point");
    }
    const float speed =
        std::sqrt(0.5f * glm::length(Gravity) * distance * distance / drop) / std::cos(elevation);
    // The sign of the turn about the y axis is chosen by the side of the start, in x, on which the
    // end lies.
    const float bearing = LumoMathf::Angle(Engine::Axis::Forward, endPoint - startPoint);
    return Engine::Euler({0, endPoint.x > startPoint.x ? bearing : -bearing, 0}) *
           Vec3(0, speed * std::sin(elevation), speed * std::cos(elevation));
}

std::vector<Vec2> Plot(const Rigidbody2D& rigidbody, Vec2 position, Vec2 velocity, int steps) {
    constexpr float step = Engine::Time::FixedDeltaTime / VelocityIterations;
    // `move` is a distance per step and not a speed, so gravity enters with the step squared.
    const Vec2 fall = Vec2(Gravity) * step * step * rigidbody.gravityScale;
    Vec2 move = velocity * step;
    std::vector<Vec2> points;
    for (int i = 0; i < steps; ++i) {
        // Gravity is added before the position moves, and the damping acts on both. The first
        // point is therefore already one step after the start.
        move = (1 - step * rigidbody.linearDamping) * (fall + move);
        position += move;
        points.push_back(position);
    }
    return points;
}

} // namespace LumoGames::Utilities::PhysicsHelper
