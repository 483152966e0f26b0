/*
 * Squeezes sponges with bands and measures the result in three ways: the width along a band, the
 * height found by a ray from above, and the deformed outline. StartLevel makes a fresh sponge, and
 * Place puts a band on it and returns its bulge. The tests cover the shape itself, its
 * independence from the order of the bands, and which bulges survive a hint, a reset or a new
 * level.
 */
#include "support/sponge_test.hpp"
#include "engine/physics/physics.hpp"

namespace {

using Gameplay::NodesPair;
using Gameplay::Sponges::SpongeTypes;

NodesPair Band(float x1, float z1, float x2, float z2) {
    return {0, {x1, Gameplay::NodeHeight, z1}, {x2, Gameplay::NodeHeight, z2}};
}

class SqueezerTest : public SpongeTest {
protected:
    SqueezerTest() { StartLevel(square); }

    float Width(const NodesPair& pair) const {
        // This is the sponge's length along the band, not the band's: a band from -5 to 5 across
        // the plain square gives 8.
        return squeezer.CalculateLength(pair.firstPosition, pair.secondPosition);
    }
    std::size_t BulgeCount() const { return stage.FindAllInChildren<Engine::Bulge>().size(); }

    /// 0 beside the sponge.
    static float HeightAt(Vec2 point) {
        // The ray starts high above the table and points straight down, so it meets the upper
        // surface first.
        const auto hit =
            Engine::Physics::Raycast({{point.x, 1000, point.y}, -Engine::Axis::Up}, Engine::AllLayers);
        return hit ? hit->point.y : 0;
    }

    const Level::Parameters square{.spongeType = SpongeTypes::Square, .squeezeFactor = 0.6f};
    const NodesPair left = Band(-2.5f, -5, -2.5f, 5);
    const NodesPair middle = Band(0, -5, 0, 5);
    const NodesPair right = Band(2.5f, -5, 2.5f, 5);
};

TEST_F(SqueezerTest, EveryShapeIsASolidSlabThatABandNarrowsByTheSqueezeFactor) {
    for (std::size_t type = 0; type < Gameplay::Sponges::SpongeTypeNames.size(); ++type) {
        SCOPED_TRACE(Gameplay::Sponges::SpongeTypeNames[type]);
        // The bands run straight and slanted, with their ends in either order, so no shape passes
        // just by being symmetrical.
        for (const NodesPair& band : {middle, Band(5, 1, -5, 1), Band(-5, -4, 4, 5), Band(-3, 5, 1, -5)}) {
            StartLevel({.spongeType = static_cast<SpongeTypes>(type), .squeezeFactor = 0.6f});
            EXPECT_NEAR(HeightAt({0, 0}), 1.8, 1e-4);
            const float plain = Width(band);
            Place(band);
            EXPECT_GT(plain, 5);
            // A squeeze factor of 0.6 leaves 1 - 0.6 = 0.4 of the plain width, so 8 becomes 3.2.
            EXPECT_NEAR(Width(band), 0.4 * plain, 0.15);
        }
    }
}

TEST_F(SqueezerTest, GizmoIsAimedFromTheRightEndToTheLeft) {
    struct Case {
        NodesPair band;
        float x;
        float yaw;
    };
    // The second and third case are one band with its ends swapped and must give the same gizmo.
    // When both ends have the same x there is no right end, so the order of the ends decides: yaw
    // 180 or 0.
    for (const auto& [band, x, yaw] :
         {Case{Band(-1, 0, 1, 0), 0, -90}, Case{Band(-1, 2, 1, 2), -0.2f, -90},
          Case{Band(1, 2, -1, 2), -0.2f, -90}, Case{Band(3, -1, 3, 1), 0.3f, 180},
          Case{Band(3, 1, 3, -1), -0.3f, 0}}) {
        const Engine::Bulge::Gizmo gizmo = Place(band)->GetGizmo();
        EXPECT_NEAR(gizmo.position.x, x, 1e-5);
        EXPECT_NEAR(gizmo.rotation.y, yaw, 1e-4);
    }
}

TEST_F(SqueezerTest, ShapeDoesNotDependOnTheOrderOfTheBands) {
    const std::array bands{Band(-5, 1, 5, 2), Band(1, -5, 2, 5), Band(-5, -4, 4, 5), left};
    std::ranges::for_each(bands, [&](const NodesPair& band) { Place(band); });
    // This is a copy, so it outlasts the sponge that the next StartLevel replaces.
    const Engine::Outline forwards = sponge->DeformedOutline();

    StartLevel(square);
    // Both the order of the bands and the ends of each band are reversed, so neither may influence
    // the outline.
    std::for_each(bands.rbegin(), bands.rend(),
                  [&](const NodesPair& band) { Place({0, band.secondPosition, band.firstPosition}); });
    for (std::size_t i = 0; i < forwards.points.size(); ++i) {
        ASSERT_LT(glm::distance(forwards.points[i], sponge->DeformedOutline().points[i]), 1e-3);
    }
}

TEST_F(SqueezerTest, NotchAndGrooveStayUnderABandThatIsCrossedOffCentre) {
    Place(Band(1.5f, -5, 1.5f, 5));
    Place(Band(-5, 1.5f, 5, 1.5f));
    // Sampling 0.3 to either side, at x = 1.2 and 1.8, shows that the narrowest and lowest place
    // is still at the band, not pushed aside by the crossing one.
    for (const float aside : {-0.3f, 0.3f}) {
        const float x = 1.5f + aside;
        EXPECT_GT(Width(Band(x, -5, x, 5)), Width(Band(1.5f, -5, 1.5f, 5)) + 0.5f);
        EXPECT_GT(HeightAt({x, 0.3f}), HeightAt({1.5f, 0.3f}) + 0.05f);
    }
}

// Compares pairs of edges in the chain of points and tells whether two of them cross. Two edges
// cross if each one has the ends of the other on opposite sides.
bool CrossesItself(const std::vector<Vec2>& points) {
    const auto straddles = [&](std::size_t edge, std::size_t other) {
        const auto side = [&](Vec2 point) {
            return Engine::Cross(points[edge + 1] - points[edge], point - points[edge]);
        };
        // The product is negative only when the ends lie on different sides. The small margin
        // keeps edges that merely touch from counting.
        return side(points[other]) * side(points[other + 1]) < -1e-9f;
    };
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        // Neighbouring edges share a point, so they are left out: edge 2 is compared with edge 0
        // but not with edge 1.
        for (std::size_t j = 0; j + 1 < i; ++j) {
            if (straddles(i, j) && straddles(j, i)) {
                return true;
            }
        }
    }
    return false;
}

TEST_F(SqueezerTest, BandsThatMeetNearTheRimDoNotFoldIt) {
    // The meeting point moves from inside the sponge to beyond its rim at 4, where two dents
    // compete for the same stretch of outline.
    for (const float meeting : {2.5f, 3.0f, 3.4f, 3.7f, 4.0f, 4.4f}) {
        StartLevel(square);
        Place(Band(0, meeting, -5, -1));
        Place(Band(0, meeting, 5, -3));
        EXPECT_FALSE(CrossesItself(sponge->DeformedOutline().points)) << meeting;
    }
}

TEST_F(SqueezerTest, ChangesOfOneFrameAreAppliedOnceAtItsEnd) {
    int updates = 0;
    squeezer.MeshUpdated.Subscribe(stage, [&] { ++updates; });
    squeezer.AddNewBulge();
    const BulgeAnimation animation = squeezer.Squeeze(middle.firstPosition, middle.secondPosition, true);
    animation.SetFrame({0, -1, -1});
    // The second frame replaces the first before anything is applied, so the width is still the
    // plain 8 until the step.
    animation.SetFrame({0, -9, -2.2f * 4});
    EXPECT_NEAR(Width(middle), 8, 1e-3);
    Step(3);
    EXPECT_NEAR(Width(middle), 4, 0.1);
    // Two frames were set and three steps were run, yet the mesh is rebuilt once.
    EXPECT_EQ(updates, 1);
}

TEST_F(SqueezerTest, HintKeepsPerfectBulgesAndResetKeepsNone) {
    const auto first = Place(left);
    // The false marks this band as not perfect, so it is the one that the hint removes.
    Place(middle, false);
    const auto last = Place(right);
    squeezer.RemoveNonPerfectSqueezes();
    Step();
    EXPECT_GT(Width(middle), 7);
    // Perfect squeezes come off from the newest: the right band first, then the left one by name,
    // and then there is nothing left to return.
    EXPECT_EQ(squeezer.RemoveLastSqueeze(), last);
    squeezer.RemoveSqueeze(first);
    EXPECT_FALSE(squeezer.RemoveLastSqueeze());
    // Taking a squeeze back does not destroy its bulge component, so both are still found on the
    // stage.
    EXPECT_EQ(BulgeCount(), 2u);

    first->SetEnabled(false);
    last->Remove();
    Place(middle);
    squeezer.RemoveAllSqueezeInstantly();
    Step();
    EXPECT_EQ(BulgeCount(), 1u);
    // Both bands measure the plain 8 again, and 8 + 8 = 16.
    EXPECT_NEAR(Width(left) + Width(middle), 16, 1e-3);
}

TEST_F(SqueezerTest, BulgeOfAGivenUpDragWaitsForTheNextBandButNotForTheNextLevel) {
    const auto waiting = squeezer.AddNewBulge();
    // One unused bulge may wait at a time, so a second request returns nothing and the next band
    // takes the waiting one.
    EXPECT_FALSE(squeezer.AddNewBulge());
    EXPECT_EQ(Place(middle), waiting);

    squeezer.AddNewBulge();
    StartLevel(square);
    Place(middle);
    // 0.4 of the plain 8 is 3.2: the new sponge is squeezed as usual even though a bulge was still
    // waiting when the level changed.
    EXPECT_NEAR(Width(middle), 3.2, 0.1);
}

} // namespace
