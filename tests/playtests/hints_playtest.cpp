/*
 * Plays the hints from the locked button to the last one spent: the starter pack, the lines or
 * bright bands that a hint shows, the videos that pay for more and the reminder. The tests write
 * the stock into the save and the rules into the remote config before the game starts, then
 * compare what is drawn with the count saved afterwards. Kill separates sessions where the stock
 * has to survive or a new case begins.
 */
#include "support/help_playtest.hpp"
#include "game/advertisement/game_advertisements.hpp"
#include "framework/advertisement/rewarded.hpp"
#include "engine/text/text.hpp"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct HintsPlaytest : HelpPlaytest {
    HintsPlaytest() {
        UseLevels({"sweet"});
        remote["game_hint_config"] = {{"unlockLevel", 2}, {"freeStarterPack", 3}, {"rewardedStrikes", 3}};
    }

    Json& Config() { return remote["game_hint_config"]; }
    void GiveStock(int count) {
        // Unlocks the hints as well, so the button works on the first level although the config
        // unlocks it at level 2.
        data.Write("save.json", Json{{"hint_data", {{"is_locked", false}, {"count", count}}}}.dump());
    }
    int Stock() const { return Save()["hint_data"]["count"]; }
};

TEST_F(HintsPlaytest, ALockedButtonNamesItsLevelAndThePackComesWithoutANotice) {
    Run("settle\ntap hint");
    EXPECT_EQ(Shown("hint_panel", "locked_warning")->Get<Engine::Text>().GetText(),
              "Hints unlock at level 2");
    Run("wait 2.1");
    EXPECT_FALSE(Shown("hint_panel", "locked_warning"));
    // A tap on the locked button may only warn; it must not draw a hint.
    EXPECT_THAT(LinedPairs(), IsEmpty());
    Run("play 2");
    EXPECT_EQ(Save()["hint_data"], (Json{{"is_locked", false}, {"count", 3}}));
    EXPECT_FALSE(Controller().WasHintActivated());
}

TEST_F(HintsPlaytest, TheNoticeGivesThePackOnceWheneverTheGameIsKilledAndItsGuidedHintIsFree) {
    Config()["hintTutorialConfig"] = {{"enabled", true}};
    // Killed while the notice is still open, so the next session has to offer it again.
    Run("solve\nuntil accept\nkill");
    Run("until accept\nwait 1\ntap accept\nwait 0.5");
    EXPECT_FALSE(CanTap("undo"));
    Run("settle");
    EXPECT_THAT(LinedPairs(), ElementsAre(0, 1));
    // The guided hint has drawn its lines, yet all three hints of the pack remain.
    EXPECT_EQ(Stock(), 3);
    Run("kill");
    Run("settle\ntap hint");
    // Another restart neither repeats the pack nor takes from it: 3 less the hint just tapped is
    // 2.
    EXPECT_EQ(Stock(), 2);
}

TEST_F(HintsPlaytest, LinesStayUntilTheirPairsArePlacedAndUndoBringsBackTheBandsOwn) {
    GiveStock(2);
    Run("settle");
    Place(1);
    Run("tap hint");
    // Pair 1 already has its band, so only pair 0 needs a line.
    EXPECT_THAT(LinedPairs(), ElementsAre(0));
    // This band was placed before there were any lines.
    Run("tap undo\nsettle");
    EXPECT_THAT(LinedPairs(), ElementsAre(0, 1));
    Place(0);
    EXPECT_THAT(LinedPairs(), ElementsAre(1));
    Run("tap undo\nsettle");
    EXPECT_THAT(LinedPairs(), ElementsAre(0, 1));
    Run("lose");
    EXPECT_THAT(LinedPairs(), ElementsAre(0, 1));
    Run("win");
    EXPECT_THAT(LinedPairs(), IsEmpty());
    // One tap took the stock from 2 to 1. The undos and the replay after the loss brought lines
    // back without spending another hint.
    EXPECT_EQ(Stock(), 1);
}

TEST_F(HintsPlaytest, ACutLevelsHintLastsThroughUndoAndALossEvenWhenAskedBeforeItsBandsAreOn) {
    UseLevels({"owl"});
    GiveStock(1);
    Run("lose");
    // Before the hint all bands are bright, so the single bright band below is a real change.
    EXPECT_EQ(BrightBands().size(), Pairs().size());
    // Cuts a band that should stay, so the undo has to bring back a band that the hint must leave
    // dim.
    Game().player.Cut(
        **std::ranges::find(Bands(), NodeType::Form, [](auto band) { return band->NodeType(); }));
    Run("wait 1\ntap hint\ntap undo\nwait 1");
    ASSERT_EQ(BrightBands().size(), 1);
    EXPECT_EQ(BrightBands()[0]->NodeType(), NodeType::Cut);
    Controller().Restart();
    Run("settle");
    EXPECT_EQ(BrightBands().size(), 1);

    Run("solve");
    Game().session.WaitUntil([] { return !Controller().IsLevelDecided(); }, 20, "no next level");
    // Makes sure that the next level has no bands yet, which is the moment this hint is meant to
    // catch.
    ASSERT_THAT(Bands(), IsEmpty());
    Controller().GiveHint();
    Run("settle");
    EXPECT_EQ(BrightBands().size(), 1);
}

TEST_F(HintsPlaytest, AVideoPaysAsTheRemoteRulesSay) {
    struct Case {
        bool canStack, isAutoUse;
        int before, reward, after;
        bool isHinted;
    };
    // Auto-use spends one of the reward at once: 0 + 3 - 1 = 2. A stock of -7 counts as 0, so 3 is
    // left, and a reward of -3 adds nothing. Without stacking the video pays with the hint itself
    // and the stock stays at 0.
    for (const Case& c : {Case{true, true, 0, 3, 2, true},
                          {true, false, -7, 3, 3, false},
                          {true, false, 0, -3, 0, false},
                          {false, false, 0, 3, 0, true}}) {
        Config().update({{"rewardedHintStrikeIsEnabled", c.canStack},
                         {"automaticRewardedHintIsEnabled", c.isAutoUse},
                         {"rewardedStrikes", c.reward}});
        GiveStock(c.before);
        // With stacking, a popup offers the video and has to be accepted; without it, the tap
        // leads straight to the video.
        Run(c.canStack ? "settle\ntap hint\nwait 0.5\ntap accept" : "settle\ntap hint");
        Run("until open_ad\nsettle");
        EXPECT_EQ(Stock(), c.after);
        EXPECT_EQ(LinedPairs().size(), c.isHinted ? 2 : 0);
        EXPECT_TRUE(GameAdvertisements::IsRewardedForHintWatched());
        Kill();
    }
}

TEST_F(HintsPlaytest, ADeclinedUnfinishedOrMissingVideoGivesNothing) {
    Config()["rewardedHintStrikeIsEnabled"] = true;
    GiveStock(0);
    // The first popup is declined by the settle after it. The second is accepted, but its video is
    // closed before the end.
    Run("settle\ntap hint\nsettle\ntap hint\nwait 0.5\ntap accept\nuntil open_ad\ntap close\nsettle");
    EXPECT_THAT(PopupReports("hint_reward_popup"), ElementsAre("out_of_hints show", "out_of_hints close",
                                                               "out_of_hints show", "out_of_hints accept"));
    EXPECT_FALSE(Shown("hint", "loading_indicator"));
    Kill();
    services["ads"] = "no_fill";
    Run("settle\ntap hint\nwait 0.5\ntap accept\nsettle");
    // With no video to be had, the button goes on loading and no hint is given.
    EXPECT_TRUE(Shown("hint", "loading_indicator"));
    EXPECT_FALSE(Controller().WasHintActivated());
    EXPECT_EQ(Stock(), 0);
}

TEST_F(HintsPlaytest, ADecidedLevelTakesNoHintAndStartsNoVideo) {
    // An empty stock would lead to a video and a stock of 1 would be spent, so both ways are tried
    // on a level already lost.
    for (const int stock : {0, 1}) {
        GiveStock(stock);
        Run("spoil\ntap hint\nwait 0.2");
        EXPECT_FALSE(Advertising::Rewarded::IsShowing());
        EXPECT_EQ(Stock(), stock);
        Kill();
    }
}

TEST_F(HintsPlaytest, TheReminderPointsForAWhileAndOnlyBeforeTheFirstTouch) {
    Config()["hintReminderConfig"] = {{"enabled", true}, {"remindDelay", 4}, {"remindDuration", 2}};
    // The calls continue one session, so their waits add up: the hand appears after the 4 second
    // delay and is gone 2 seconds later.
    const auto pointsAfter = [this](const std::string& script) {
        Run(script);
        return Shown("hint_reminder", "hand") != nullptr;
    };
    EXPECT_FALSE(pointsAfter("settle\nwait 4")) << "hints are locked";
    EXPECT_FALSE(pointsAfter("play 2"));
    EXPECT_TRUE(pointsAfter("wait 4"));
    EXPECT_FALSE(pointsAfter("wait 2"));
    // The short drag is a first touch, so the same 4 seconds now bring no hand.
    EXPECT_FALSE(pointsAfter("win\ndrag 0 0 0.1 0\nwait 4"));
}

} // namespace
