/*
 * Checks the sound and vibration switches: what they silence, what they let through and what they
 * save.
 */
#include "support/stage_test.hpp"

using testing::ElementsAre;

namespace {

using FeedbackTest = StageTest;

TEST_F(FeedbackTest, SnapsTakeTurnsAndResumeWhereTheSwitchStoppedThem) {
    auto& sound = stage.soundController;
    sound.PlayBandReleaseSound();
    sound.PlayBandReleaseSound();
    sound.SetEnabled(false);
    sound.PlayBandReleaseSound();
    sound.PlayCutSound();
    sound.SetEnabled(true);
    sound.PlayBandReleaseSound();
    sound.PlayBandReleaseSound();
    sound.PlayCutSound();
    // The snap asked for while the sound is off takes no turn, so snap_3 comes next, and then the
    // round starts over at snap_1.
    EXPECT_THAT(PlayedSounds(), ElementsAre("snap_1", "snap_2", "snap_3", "snap_1", "cut"));
}

TEST_F(FeedbackTest, OnlyStoppingAndAnEchoUnderWayIgnoreTheVibrationSwitch) {
    auto& vibration = stage.vibrationController;
    vibration.StretchVibrate();
    vibration.StampVibrate();
    vibration.SetEnabled(false);
    vibration.StretchVibrate();
    vibration.StampVibrate();
    vibration.LightVibrate();
    Wait(0.2f);
    vibration.StopVibration();
    // The success is the echo of a call made before the switch went off and arrives during the
    // wait. The last stop is the explicit one.
    EXPECT_THAT(haptics.played,
                ElementsAre("stop", "light", "constant 0.31 0 10", "medium", "success", "stop"));
}

TEST_F(FeedbackTest, ASwitchSavesItselfAndNothingElse) {
    gameData.currentLevel = 7;
    stage.soundController.SetEnabled(false);
    // This changes the data in memory alone. If the vibration switch saved all of it, the sound
    // would come back enabled and the level as 7.
    gameData.soundEnabled = true;
    stage.vibrationController.SetEnabled(false);

    Restart();
    const auto& saved = LoadGameData();
    EXPECT_FALSE(saved.soundEnabled);
    EXPECT_FALSE(saved.vibrationEnabled);
    EXPECT_EQ(saved.currentLevel, 0);
}

} // namespace
