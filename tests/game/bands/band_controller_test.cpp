/*
 * Stands in for a play mode and drives the band controller over a round sponge. Release takes a
 * band through press, release, animation and stacking in the order the controller expects, and the
 * tests then read back layers, attachment and counts. The controller shares the squeezer with the
 * bands, so a dent made by one band shows in the length of another.
 */
#include "support/recording_haptics.hpp"
#include "game/bands/band_controller.hpp"
#include "game/bands/banded_sponge_test.hpp"
#include "game/feedback/sound_controller.hpp"
#include "game/feedback/vibration_controller.hpp"
#include "game/io/game_data.hpp"
#include "framework/io/persistence.hpp"

using namespace Engine;
using namespace Gameplay;
using testing::ElementsAre;

namespace {

class BandControllerTest : public BandedSpongeTest {
protected:
    BandControllerTest() {
        RecordingHaptics::Provide();
        Persistence::Load();
        IO::GameData::Get();
        bands = stage.Add<BandController>(Gameplay::Core::Controllers::MakeSoundController(stage),
                                          stage.Add<Gameplay::Core::Controllers::VibrationController>(),
                                          squeezer);
    }

    /// Releases a band as a play mode does, and leaves its animation playing.
    Ref<Band> Release(const NodesPair& pair, bool isPerfect = true) {
        const Vec3 from = pair.firstPosition;
        const Vec3 to = pair.secondPosition;
        const Ref<Band> band = bands->OnStretchModeDown(from, squeezer.AddNewBulge(), rubber)
                                   .OnStretchModeUp(from, to, isPerfect);
        // This comes before the new band gets its animation, so earlier bands are completed and
        // the new one is left to play.
        bands->CompleteAnimationsWithIntersect(*band);
        Animate(*band, from, to).Play();
        bands->SetOnTop(*band, pair);
        return band;
    }

    std::vector<int> ZOffsets() const {
        std::vector<int> offsets;
        for (const Ref<Band>& band : bands->PreviousBands()) {
            offsets.push_back(band->BandMaterial().GetInt("_ZOffsetFactor"));
        }
        return offsets;
    }

    // The first three pairs all pass through x = 0.5, z = -1, while the last stays in one corner
    // and meets none of them.
    const NodesPair across{0, OnPlane(-5, -1), OnPlane(5, -1)};
    const NodesPair upright{1, OnPlane(0.5f, -5), OnPlane(0.5f, 2)};
    const NodesPair slanted{2, OnPlane(-3.5f, -5), OnPlane(4.5f, 3)};
    const NodesPair apart{3, OnPlane(-5, 1), OnPlane(-1, 5)};
    Ref<BandController> bands;
};

TEST_F(BandControllerTest, LaysABandOverThoseItCrossesAndRemembersAPairsLayer) {
    for (const NodesPair& pair : {across, upright, slanted, apart}) {
        Release(pair);
    }
    // A band lies one step of 530 over the topmost band it crosses. So slanted, which crosses
    // upright at -530, gets -1060, and apart crosses none and gets 0.
    EXPECT_THAT(ZOffsets(), ElementsAre(0, -530, -1060, 0));
    bands->SetZOffsetStep(100);
    // A new step is applied by order of release, so apart gets 3 * -100 although it crosses
    // nothing.
    EXPECT_THAT(ZOffsets(), ElementsAre(0, -100, -200, -300));

    bands->Reset();
    Release(slanted);
    // Reset keeps the layer of a pair, so the band gets its old -1060 even when it lies alone. It
    // takes Initialize to forget it.
    EXPECT_THAT(ZOffsets(), ElementsAre(-1060));

    bands->Reset();
    bands->Initialize();
    Release(slanted);
    EXPECT_THAT(ZOffsets(), ElementsAre(0));
}

TEST_F(BandControllerTest, ANewBandHurriesOnlyTheBandsThatItsReleasePointsCross) {
    const Ref<Band> crossed = Release(across);
    const Ref<Band> clear = Release(apart);
    const Ref<Band> last = Release(upright);
    // No time has passed, so this band is attached already because upright crossed it and
    // completed its animation.
    EXPECT_TRUE(crossed->Attached());
    EXPECT_FALSE(clear->Attached());
    EXPECT_FALSE(last->Attached());
}

TEST_F(BandControllerTest, AttachedBandsFollowTheSpongeAsItChanges) {
    const Ref<Band> first = Release(across);
    Wait(1);
    const float alone = first->Scale().x;
    Release({1, OnPlane(-5, 0), OnPlane(5, 0)});
    Wait(1);
    EXPECT_GT(std::abs(first->Scale().x - alone), 0.02f);
    // The ends of a band lie at -1 and 1 in its own space, so its length is twice its scale.
    EXPECT_NEAR(2 * first->Scale().x, squeezer.CalculateLength(across.firstPosition, across.secondPosition),
                0.02f);
}

TEST_F(BandControllerTest, CountsBandsThroughHintUndoAndGivingUp) {
    const Ref<Band> first = Release(across);
    const Ref<Band> loose = Release(upright, false);
    Release(slanted, false);
    const Ref<Band> last = Release(apart);
    bands->OnStretchModeDown(OnPlane(0, 0), squeezer.AddNewBulge(), rubber);
    const Ref<Band> dragged = bands->PreviousBands().back();

    EXPECT_EQ(bands->RemoveNonPerfectBandsInstantly(), 2);
    EXPECT_FALSE(loose);
    bands->OnGiveUp();
    EXPECT_FALSE(dragged);
    EXPECT_THAT(bands->PreviousBands(), ElementsAre(first, last));
    EXPECT_EQ(bands->BandCount(), 2);

    EXPECT_EQ(bands->OnUndo(true), last);
    bands->UndoAllBandsInstantly();
    // The band taken back by OnUndo is still there after the instant undo, which destroys the
    // other at once.
    EXPECT_TRUE(last);
    EXPECT_FALSE(first);
    EXPECT_FALSE(bands->OnUndo(true));
    EXPECT_EQ(bands->BandCount(), 0);
    // Instant removals and the undo that found no band are not counted as cuts.
    EXPECT_EQ(bands->BandsCutsAmount(), 1);
}

} // namespace
