/*
 * Plays the three offers to skip a level, "auto", "button" and "window", from the remote settings
 * that allow them to the skip that ends up in the save. A round switches on one offer with Offer,
 * sets the number of losses with SaveLosses and lets Take accept the offer and report how the
 * level was won. Settings and save are written before the script that is to meet them, and Kill
 * ends the round so that the next one starts on fresh files. The last test needs no game: it asks
 * the window's configuration directly which losses are due.
 */
#include "support/help_playtest.hpp"
#include "game/configs/level_skip_configs.hpp"
#include "game/modes/gameplay_strategy.hpp"
#include "framework/advertisement/rewarded.hpp"

using testing::ElementsAre;

namespace {

constexpr int Most = std::numeric_limits<int>::max();
constexpr int Least = std::numeric_limits<int>::min();

struct LevelSkipPlaytest : HelpPlaytest {
    /// Makes the offer of that name the only one: after two losses, and free `freeSkips` times.
    Json& Offer(const std::string& name, int freeSkips) {
        for (const char* key :
             {AutoLevelSkipConfig::Key, LevelSkipButtonConfig::Key, LevelSkipWindowConfig::Key}) {
            // Switches all three off, the wanted one too; the assignment below then replaces that
            // one's whole object. Two calls of Offer therefore never leave two offers on.
            remote[key] = {{"enabled", false}};
        }
        const bool isButton = name == "button";
        // Returns a reference into `remote`, so a caller can still change or add a field before
        // the game starts, as with "progressionEnabled" below.
        return remote[name == "auto" ? "game_auto_skip_config" : "game_skip_" + name + "_config"] = {
                   {"enabled", true},
                   {"skipAfterLosesCount", 2},
                   {"progressionEnabled", true},
                   {isButton ? "freeSkipsBeforeRewarded" : "rewardedSkipBeforeFreeSkipOnly", freeSkips}};
    }

    // Replaces the whole save, not just the count: level progress and skip counts of an earlier
    // round are gone, which is why the tests can expect the same totals in each round.
    void SaveLosses(int losses) {
        data.Write("save.json", Json{{"level_skip_data", {{"loseCount", losses}}}}.dump());
    }

    /// Takes the offer as soon as it is there, and tells whether each win that follows was a skip.
    std::vector<bool> Take(const std::string& offer, bool isFree) {
        std::vector<bool> skipped;
        // Declared after `skipped` and so destroyed before it: the handler holds a reference to
        // that list.
        const Engine::Scope watching;
        Game();
        Gameplay::GameplayController::OnLevelCompleted().Subscribe(
            watching, [&] { skipped.push_back(Controller().GameplayStrategy()->IsSkipped()); });
        // A free automatic skip needs no tap. The button is taken by "skip", while the window and
        // an automatic skip that costs a video are taken by "accept".
        if (offer != "auto" || !isFree) {
            Run(fmt::format("until {0}\nwait 0.8\ntap {0}", offer == "button" ? "skip" : "accept"));
        }
        Run(isFree ? "settle" : "until open_ad\nsettle");
        return skipped;
    }
};

// With two losses needed and none saved, "lose" makes one and "spoil" the second, which brings the
// offer. The skip puts the count back to 0, so the second pass has to earn its offer again, and
// this time the one free skip is used up.
TEST_F(LevelSkipPlaytest, EachOfferIsFreeOnceAndThenCostsAVideoInBothModes) {
    for (const std::string offer : {"auto", "button", "window"}) {
        for (const char* level : {"fish", "bow"}) {
            SCOPED_TRACE(offer + " " + level);
            UseLevels({level});
            Offer(offer, 1);
            SaveLosses(0);
            for (const bool isFree : {true, false}) {
                Run("lose");
                EXPECT_FALSE(CanTap("skip"));
                Run("spoil");
                EXPECT_THAT(Take(offer, isFree), ElementsAre(true));
            }
            // Two skips from level index 0, one free and one for a video.
            EXPECT_EQ(SavedLevelIndex(), 2);
            EXPECT_EQ(Save()["level_skip_data"][offer + "SkipCount"], 2);
            EXPECT_EQ(Save()["level_skip_data"]["loseCount"], 0);
            Kill();
        }
    }
}

TEST_F(LevelSkipPlaytest, SavedLossesEarnTheOffersAtTheGamesStart) {
    for (const std::string offer : {"auto", "button", "window"}) {
        for (const char* level : {"sweet", "bow"}) {
            for (const bool isFree : {true, false}) {
                SCOPED_TRACE(fmt::format("{} {} {}", offer, level, isFree));
                UseLevels({level});
                // No skips are free by count here. Switching the progression off is what makes the
                // skip free; with it on, even the first one costs a video.
                Offer(offer, 0)["progressionEnabled"] = !isFree;
                // Equals skipAfterLosesCount, so the offer is due before any loss in this session.
                SaveLosses(2);
                data.Write("prefs.json", R"({"cons": 1})");
                EXPECT_THAT(Take(offer, isFree), ElementsAre(true));
                Kill();
            }
        }
    }
}

// Each round accepts one skip and then disturbs it at once by taps, a restart or a kill. The level
// must still be passed exactly once: index 1 and a count of 1, not 0 or 2.
TEST_F(LevelSkipPlaytest, APaidSkipOutlivesTapsARestartAndAKillAndIsHonouredOnce) {
    UseLevels({"sweet"});
    for (const bool isFree : {true, false}) {
        Offer("button", isFree ? 1 : 0);
        for (const std::string trouble : {"tap skip\ntap undo", "restart", "kill"}) {
            SCOPED_TRACE(fmt::format("{} {}", trouble, isFree));
            SaveLosses(2);
            Run("settle\ntap skip");
            // The paid skip is disturbed 0.3 seconds after the video is closed, the free one right
            // after the tap.
            Run(isFree ? "" : "until open_ad\nwait 4\ntap close\nwait 0.3");
            // The cast gives both branches of the conditional the type void.
            trouble == "restart" ? Controller().Restart() : void(Run(trouble));
            Run("settle\nwait 5");
            EXPECT_EQ(SavedLevelIndex(), 1);
            EXPECT_EQ(Save()["level_skip_data"]["buttonSkipCount"], 1);
            // The record of a paid skip must be gone once it is honoured, or the next start could
            // grant it again.
            EXPECT_FALSE(Save().contains("paid_skip_data"));
            Kill();
        }
    }
}

TEST_F(LevelSkipPlaytest, ADecidedLevelTakesNoSkipAndStartsNoVideo) {
    UseLevels({"fish"});
    for (const int freeSkips : {0, 1}) {
        Offer("button", freeSkips);
        // The loss that "spoil" brings would be one more than an int can hold; the count has to
        // stay at Most.
        SaveLosses(Most);
        Run("spoil\ntap skip\nwait 0.2");
        EXPECT_FALSE(Advertising::Rewarded::IsShowing());
        Run("settle");
        EXPECT_EQ(Save()["level_skip_data"]["buttonSkipCount"], 0);
        EXPECT_EQ(Save()["level_skip_data"]["loseCount"], Most);
        Kill();
    }
}

TEST_F(LevelSkipPlaytest, WithoutAWatchedVideoTheLevelGoesOn) {
    UseLevels({"fish"});
    // A copy, because the next call of Offer switches the button off again. Putting it back
    // afterwards leaves button and window both on.
    const Json button = Offer("button", 0);
    // After the first window at two losses, each further loss brings another.
    Offer("window", 0)["nextSkipAfterLosesCount"] = 1;
    remote["game_skip_button_config"] = button;
    SaveLosses(1);
    // One saved loss and "lose" make two, which shows the window that is then closed; "spoil"
    // makes three and shows it again. Closing the video early must not skip the level.
    Run("lose\nspoil\nuntil accept\nwait 0.5\ntap accept\nuntil open_ad\ntap close\nsettle");
    EXPECT_THAT(PopupReports("level_skip_popup"),
                ElementsAre("window_skip_triggered show", "window_skip_triggered close",
                            "window_skip_triggered show", "window_skip_triggered accept"));
    Kill();
    // Without an ad to show, the button displays its loading indicator and the window stays away,
    // although the loss would have been due.
    services["ads"] = "no_fill";
    Run("settle\ntap skip\nlose");
    EXPECT_TRUE(Shown("skip", "loading_indicator"));
    EXPECT_THAT(PopupReports("level_skip_popup"), ElementsAre());
    // One saved loss and three played ones: neither the abandoned video nor the missing one resets
    // the count.
    EXPECT_EQ(Save()["level_skip_data"]["loseCount"], 4);
}

TEST(LevelSkipWindow, ComesAtItsLossesFromItsLevelOn) {
    const auto offeredAt = [](int first, int period, int levelNumber) {
        const LevelSkipWindowConfig config{{true, 10, first}, period};
        std::vector<int> found;
        for (const int losses : {0, 2, 3, 4, 5, 6, 7, Most}) {
            if (config.Applies(levelNumber, losses) && config.IsDueAt(losses)) {
                found.push_back(losses);
            }
        }
        return found;
    };
    // From 3 on in steps of 2. Most is odd, so its distance from 3 is even and it is due as well.
    EXPECT_THAT(offeredAt(3, 2, 10), ElementsAre(3, 5, 7, Most));
    EXPECT_THAT(offeredAt(3, 0, 10), ElementsAre(3));
    EXPECT_THAT(offeredAt(3, 2, 9), ElementsAre());
    // The distance from Least to the counts tried here does not fit an int, so a plain subtraction
    // would overflow. All eight counts must be due.
    EXPECT_EQ(offeredAt(Least, -1, 10).size(), 8);
}

} // namespace
