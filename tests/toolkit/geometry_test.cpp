/*
 * Checks the line, angle and throwing helpers against geometry that can be done on paper. Only the
 * test of box corners needs an app, because it makes an object. In the test of throws, one
 * velocity goes through both path functions, so all three helpers have to agree on gravity.
 */
#include "support/app_test.hpp"
#include "toolkit/utilities/mathf_helper.hpp"
#include "toolkit/utilities/physics_helper.hpp"
#include "engine/physics/box_collider.hpp"

namespace {

using namespace LumoGames::Utilities;
using GeometryTest = AppTest;

TEST(Geometry, StepsRoundTowardsTheMinimum) {
    EXPECT_FLOAT_EQ(MathfHelper::Step(0.37f, 0, 1, 10), 0.3f);
    // So near the maximum the value comes back as it is, instead of falling to 0.9.
    EXPECT_EQ(MathfHelper::Step(0.9995f, 0, 1, 10), 0.9995f);
    // A range without width cannot be divided into steps, and the value is returned unchanged.
    EXPECT_EQ(MathfHelper::Step(5, 1, 1, 10), 5);
}

TEST(Geometry, ABearingIsTheSameToTheLeftAndTheRight) {
    // The height of 7 plays no part, and the angle has no sign: behind is 135 and ahead 45 on
    // either side.
    for (const float x : {-1, 1}) {
        EXPECT_FLOAT_EQ(MathfHelper::Angle(Vec3(0), {x, 7, -1}), 135);
        EXPECT_FLOAT_EQ(MathfHelper::Angle(Vec3(0), {x, 7, 1}), 45);
    }
}

TEST(Geometry, SegmentsIntersectWhenTheyCrossOrTouch) {
    // Each is held against the segment from {0, 0} to {4, 4}. A shared point such as {2, 2} is
    // enough, also for segments in one line.
    const struct {
        const char* name;
        Vec2 from, to;
        bool intersects;
    } cases[] = {
        {"crossing", {0, 4}, {4, 0}, true},        {"ending on it", {2, 2}, {4, 0}, true},
        {"stopping short", {3, 1}, {4, 0}, false}, {"parallel", {0, 1}, {4, 5}, false},
        {"overlapping", {3, 3}, {6, 6}, true},     {"around it", {-1, -1}, {6, 6}, true},
        {"in line, apart", {5, 5}, {6, 6}, false},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(MathfHelper::IsLinesIntersect({0, 0}, {4, 4}, each.from, each.to), each.intersects)
            << each.name;
    }
}

TEST(Geometry, AThrowLandsWhereItWasAimed) {
    // Its bearing is taken from one unit ahead, which leaves only a throw along z exact.
    const Vec3 velocity = PhysicsHelper::GetTravelVelocity({0, 0, 0}, {0, 0, 10}, 30);
    // The throw runs along z, which becomes the horizontal axis of the plane.
    const Vec2 inPlane(velocity.z, velocity.y);
    // Without drag the horizontal speed stays the same, so 10 units take 10 divided by it.
    const float flightTime = 10 / inPlane.x;
    // Three points half a flight apart are the start, the top and the landing.
    const auto points = PhysicsHelper::GetTrajectoryPoints({0, 0}, inPlane, 3, flightTime / 2);
    EXPECT_EQ(points.front(), Vec2(0));
    EXPECT_LT(glm::distance(points.back(), Vec2(10, 0)), 1e-3f);

    const int steps = static_cast<int>(flightTime / 0.0025f);
    // Plot adds up many small steps, so it may miss by more than the direct formula above.
    EXPECT_LT(glm::distance(PhysicsHelper::Plot({}, {0, 0}, inPlane, steps).back(), Vec2(10, 0)), 0.05f);
    EXPECT_LT(PhysicsHelper::Plot({.linearDamping = 1}, {0, 0}, inPlane, steps).back().x, 7);

    EXPECT_LT(PhysicsHelper::GetTravelVelocity({0, 0, 0}, {-5, 0, 10}, 30).x, 0);
    // Ten up and only one ahead is out of reach, which is an error and not a velocity.
    EXPECT_THROW(PhysicsHelper::GetTravelVelocity({0, 0, 0}, {0, 10, 1}, 10), std::domain_error);
}

TEST_F(GeometryTest, BoxCornersFollowTheObject) {
    GameObject& box = GameObject::Create("box");
    box.SetPosition({10, 0, 0});
    box.SetLocalScale(Vec3(2));
    const auto corners =
        PhysicsHelper::GetBoxColliderVertexPoints(box.Add<Engine::BoxCollider>(Vec3(0, 1, 0), Vec3(1, 2, 3)));
    // The scale doubles the collider's offset as well as its size: the middle is at {10, 2, 0} and
    // the edges are 2, 4 and 6 long.
    EXPECT_EQ(corners[0], Vec3(9, 0, -3));
    EXPECT_EQ(corners[2], Vec3(11, 0, 3));
    EXPECT_EQ(corners[7], Vec3(9, 4, 3));
}

} // namespace
