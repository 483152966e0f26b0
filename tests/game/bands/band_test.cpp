/*
 * Takes a band through its life on the sponge: stretched, released, pressed in, swiped and cut,
 * and also tests the knife that calls back on arrival. The fixture initializes a band at its first
 * point, and Release attaches it and returns an animation that is not playing yet. The tests set,
 * play or complete that animation and then measure the foam with ray casts and with the squeezer's
 * length, which shrinks as the sponge is dented.
 */
#include "game/bands/band.hpp"
#include "game/bands/band_cutting.hpp"
#include "game/bands/band_renderer.hpp"
#include "game/bands/banded_sponge_test.hpp"
#include "game/bands/box_cutter.hpp"
#include "game/bands/sponge_band_cut_animation.hpp"
#include "toolkit/extensions/layers.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/scene/scene.hpp"

using namespace Engine;

namespace {

class BandTest : public BandedSpongeTest {
protected:
    BandTest() { band->Initialize(from, squeezer.AddNewBulge(), rubber); }

    SpongeBandAnimation& Release() {
        band->Attach(from, to, true);
        return Animate(*band, from, to);
    }

    std::vector<TubePoint> CenterLine() const {
        const BandShape shape = band->Object().FindAllInChildren<BandRenderer>().at(0)->CurrentShape();
        std::vector<TubePoint> line = shape.Half(-1);
        std::ranges::copy(shape.Half(1), std::back_inserter(line));
        return line;
    }

    // Casts two rays at each point above the rest height, one inwards and one downwards, both
    // starting one unit away from the point. A hit at distance 1.1 thus means a gap of 0.1, and
    // the smaller gap must be less than the tube's radius. A miss from above counts as a gap of 1.
    void ExpectSeatedInTheDent() const {
        for (const TubePoint& point : CenterLine()) {
            if (point.position.y <= Gameplay::Sponge::RestHeight) {
                continue;
            }
            const Vec3 inwards = Normalized(band->Object().Position() - point.position);
            const auto foam = Physics::Raycast({point.position - inwards, inwards}, Layers::Sponge);
            const auto below = Physics::Raycast({point.position + Axis::Up, -Axis::Up}, Layers::Sponge);
            ASSERT_TRUE(foam);
            const float gap =
                std::min(std::abs(foam->distance - 1), below ? std::abs(below->distance - 1) : 1);
            EXPECT_LT(gap, point.radius) << "at x = " << point.position.x;
        }
    }

    const Vec3 from = OnPlane(-5.5f, 1);
    const Vec3 to = OnPlane(5.5f, 1);
    Ref<Band> band = MakeBand(nullptr);
};

TEST_F(BandTest, StretchesFromThePressPointToTheFinger) {
    band->Stretch(from + Vec3(6, 0, -8));
    EXPECT_LT(glm::distance(band->Object().TransformPoint(-Axis::Right), from), 1e-4f);
    EXPECT_LT(glm::distance(band->Object().TransformPoint(Axis::Right), from + Vec3(6, 0, -8)), 1e-4f);

    band->Stretch(from);
    // A stretch of no length flattens the band along x alone and must leave no invalid numbers in
    // its scale.
    EXPECT_EQ(band->Scale(), Vec3(0, 1, 1));
}

TEST_F(BandTest, DoesNotJumpWhenItIsReleasedBesideItsNode) {
    band->Stretch(OnPlane(2, 1.6f));
    const std::vector<TubePoint> dragged = CenterLine();
    // The finger is at x = 2, z = 1.6, but the band is attached to x = 5.5, z = 1. The animation
    // must start from the dragged shape and not from the node.
    Release();
    const std::vector<TubePoint> released = CenterLine();
    for (std::size_t i = 0; i < dragged.size(); ++i) {
        EXPECT_LT(glm::distance(dragged[i].position, released[i].position), 1e-4f);
    }
}

TEST_F(BandTest, DentsTheSpongeOnlyOnceItTouchesTheTop) {
    const float width = squeezer.CalculateLength(from, to);
    SpongeBandAnimation& animation = Release();

    animation.SetProgress(0.2f);
    Step();
    EXPECT_THAT(band->AttachBlendShapeProgress(), testing::AllOf(testing::Gt(0), testing::Lt(100)));
    // At 0.2 the band is already bending but does not press on the foam yet, so the width is still
    // the full one.
    EXPECT_FLOAT_EQ(squeezer.CalculateLength(from, to), width);

    animation.Play();
    EXPECT_THROW(animation.Play(), std::logic_error);
    Wait(AttachDuration + 0.1f);
    // The animation has ended by itself, and completing it again must not call back a second time.
    animation.Complete();
    EXPECT_EQ(attachedBands, 1);
    EXPECT_TRUE(band->Attached());
    // A squeeze factor of 0.6 leaves 0.4 of the width.
    EXPECT_NEAR(squeezer.CalculateLength(from, to), width * (1 - SqueezeFactor), 0.2f);
    ExpectSeatedInTheDent();
}

TEST_F(BandTest, ABandInAnotherOnesGrooveStillPressesItsOwnDent) {
    Release().PlayImmediate();
    Step();
    band = MakeBand(nullptr);
    band->Initialize(from, squeezer.AddNewBulge(), rubber);
    const Vec3 fullDent = squeezer.GetSqueezeAmount(from, to);
    SpongeBandAnimation& animation = Release();

    animation.SetProgress(0.9f);
    // The groove of the first band must not count as the dent of the second, whose own amount has
    // to be between 0.7 and 0.9 of the full dent here and all of it at 1.
    EXPECT_NEAR(band->Bulge()->Amount().z / fullDent.z, 0.8f, 0.1f);
    animation.SetProgress(1);
    EXPECT_FLOAT_EQ(band->Bulge()->Amount().z, fullDent.z);
}

TEST_F(BandTest, KeepsItsSizeWhileItRidesOnTheSponge) {
    band->Object().SetParent(&sponge->Object());
    Release().PlayImmediate();
    EXPECT_EQ(attachedBands, 1);
    Step();
    band->UpdateAttachment();
    ExpectSeatedInTheDent();
}

TEST_F(BandTest, CanBeSwipedAlongItsWholeLengthUntilItIsCut) {
    Release().PlayImmediate();
    const auto swipedBand = [](Vec3 point) -> Band* {
        const auto hit = Physics::Raycast({point + Axis::Up * 5.0f, -Axis::Up}, Layers::Band);
        // The collider sits on a child of the band, so the lookup goes through its parent.
        return hit ? hit->collider->Object().Parent()->Find<Band>() : nullptr;
    };
    for (const TubePoint& point : CenterLine()) {
        // The swipe area reaches at least one tube radius to the side, but less than 0.3.
        EXPECT_EQ(swipedBand(point.position + Axis::Forward * point.radius), band.Get());
        EXPECT_EQ(swipedBand(point.position + Axis::Forward * 0.3f), nullptr);
    }
    band->OnCutStarted();
    EXPECT_EQ(swipedBand(band->MidPoint()), nullptr);
}

TEST_F(BandTest, ACutReleasesTheDentThenFadesAndLeavesNothingBehind) {
    const float width = squeezer.CalculateLength(from, to);
    Release().PlayImmediate();
    const Ref<Bulge> bulge = band->Bulge();
    int cuts = 0;
    // Nobody keeps the animation, as when its play mode has been replaced.
    std::make_shared<SpongeBandCutAnimation>(
        bulge, *band, Curve(), 0.3f, [&] { squeezer.SetMeshDirty(); }, [&](ISpongeAnimation&) { ++cuts; })
        ->Play();

    Wait(0.35f);
    // At 0.35 seconds the dent is gone while the band still fades. By 0.55 seconds the band and
    // its bulge are destroyed, and by 0.75 the BandCutting is gone too.
    EXPECT_FLOAT_EQ(squeezer.CalculateLength(from, to), width);
    EXPECT_EQ(band->CutBlendShapeProgress(), 100);
    EXPECT_THAT(band->FadeProgress(), testing::AllOf(testing::Gt(0), testing::Lt(1)));

    Wait(0.2f);
    EXPECT_FALSE(band);
    EXPECT_FALSE(bulge);
    EXPECT_EQ(cuts, 1);
    Wait(0.2f);
    EXPECT_EQ(Scene::Current().Find<BandCutting>(), nullptr);
}

TEST_F(BandTest, ACutOutlivesItsSponge) {
    Release().PlayImmediate();
    const auto cut = std::make_shared<SpongeBandCutAnimation>(band->Bulge(), *band, Curve(), 0.3f, nullptr);
    cut->Play();
    Step(3);
    // The cut is under way when the sponge goes, and completing it must still remove the band.
    sponge->Object().Destroy();
    Step(3);
    cut->Complete();
    EXPECT_TRUE(cut->Completed());
    EXPECT_FALSE(band);
}

TEST_F(BandTest, TheKnifeCutsOnArrivalAndOnlyForItsLatestFlight) {
    BoxCutter& knife = MakeBoxCutter(stage);
    std::vector<Vec3> cuts;
    const auto noteCut = [&] { cuts.push_back(knife.Object().Position()); };
    knife.Activate(from, noteCut);
    Wait(0.2f);
    // This starts 0.2 seconds into the first flight and drops its callback. The callback notes
    // where the knife is, so a single entry equal to the second target proves that it came on
    // arrival.
    knife.Activate(to, noteCut);
    Wait(0.35f);
    EXPECT_TRUE(cuts.empty());
    Wait(1.4f);
    EXPECT_THAT(cuts, testing::ElementsAre(to));
    EXPECT_TRUE(knife.Object().IsActive());
    Wait(0.1f);
    EXPECT_FALSE(knife.Object().IsActive());
}

} // namespace
