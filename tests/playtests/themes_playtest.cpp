/*
 * Plays through the life of a background theme: levels won in the Main stage light pips until a
 * target theme goes on trial, and three more wins end the trial with an offer to own it. Tests
 * either play from a new save or write a `skins_data` block with StartStage, run a script, and
 * compare the theme shown, the pips and the saved records. Kills, restarts, ads, the shop, older
 * saves and bad values are then put in the way of that path.
 */
#include "support/game_playtest.hpp"
#include "game/flow/gameplay_controller.hpp"
#include "game/skins/background_skin_asset.hpp"
#include "game/skins/background_skins_manager.hpp"
#include "game/skins/progress/animator_entry_progress_bar.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/button.hpp"

namespace {

using Gameplay::Skins::BackgroundSkinsManager;
using testing::ElementsAre;
using enum Gameplay::Skins::BackgroundSkinName;
using enum Gameplay::Skins::SkinType;

constexpr const char* OrderKey = "game_background_skins_order";
// The wait lets the video run long enough to earn its reward. Closing after one second, as a later
// test does, earns nothing.
constexpr const char* WatchVideo = "until close\nwait 20\ntap close\nwait 1\n";

/// The seven themes' records are written as a letter each: (o)wned, (u)nlocked or (l)ocked.
class ThemesPlaytest : public GamePlaytest {
protected:
    ThemesPlaytest() {
        PlayUndisturbed();
        UseLevels({"fish"});
        // With the key absent the themes come in the game's own order, unless a test sets another.
        remote.erase(OrderKey);
    }

    static Json Block(Json block, std::string_view records) {
        // A theme's position in the string is its number, so "olu" describes themes 0, 1 and 2. A
        // shorter string leaves the later themes without a record. Themes that aren't owned are
        // also marked as never selected, which is what makes the shop call them new.
        for (std::size_t name = 0; name < records.size(); ++name) {
            block["skins_info"].push_back({{"name", name},
                                           {"is_purchased", records[name] == 'o'},
                                           {"is_locked", records[name] == 'l'},
                                           {"is_never_selected", records[name] != 'o'}});
        }
        return block;
    }

    void StartWith(const Json& block) {
        // The old game has to end before its save is replaced. The next Run then starts on the new
        // one.
        Kill();
        data.Write("save.json", Json{{"skins_data", block}}.dump());
        Run("settle");
    }

    /// Cozy is the target, and Basic the theme to return to.
    void StartStage(Gameplay::Skins::SkinType stage, int levelsWon, std::string_view records) {
        StartWith(Block({{"selected_skin_name", stage == Trial ? Cozy : Basic},
                         {"target_skin_name", Cozy},
                         {"skin_type", stage},
                         {"stage_levels_completed", levelsWon}},
                        records));
    }

    Json Saved(const std::string& field) const { return Save().at("skins_data").at(field); }

    std::string SavedRecords() const {
        std::string records;
        for (const Json& info : Saved("skins_info")) {
            // The lock is looked at first, so a record that is both locked and purchased reads as
            // 'l'.
            records += info.at("is_locked") ? 'l' : info.at("is_purchased") ? 'o' : 'u';
        }
        return records;
    }

    static Gameplay::Skins::BackgroundSkinName Shown() {
        return BackgroundSkinsManager::Instance().SelectedSkin().Name();
    }

    /// '#' for a lit pip and '-' for a dark one.
    static std::string Pips() {
        // Stays empty when the scene has no bar, which is how a test sees that no progress is
        // being shown.
        std::string pips;
        if (auto* bar = Engine::Scene::Current().Find<AnimatorEntryProgressBar>()) {
            for (const auto& pip : bar->AnimatorObjects()) {
                pips += pip->CurrentState()->name == "On" ? '#' : '-';
            }
        }
        return pips;
    }

    /// For each shown object called `name`, the button that it lies in.
    static std::vector<std::string> OwnersOf(const std::string& name) {
        // Holds one entry for each object found, so its size also counts objects that lie in no
        // button. Those give an empty name.
        std::vector<std::string> owners;
        for (const RectTransform* rect : Engine::Scene::Current().FindAll<RectTransform>()) {
            if (rect->Object().Name() == name) {
                const auto* button = rect->Object().FindInParents<Engine::Button>();
                owners.push_back(button ? button->Object().Name() : "");
            }
        }
        return owners;
    }
};

TEST_F(ThemesPlaytest, ANewPlayerMeetsEveryThemeWithInterstitialsOn) {
    remote["exqiv_core_interstitial_ads_triggers"] = {"level_win"};
    remote["exqiv_core_interstitial_ads_interval"] = 0;
    Run("settle");
    EXPECT_EQ(Pips(), "#---");
    Run("play 3");
    EXPECT_EQ(Pips(), "####");

    // Counts the levels won so far. A trial takes three, so after Cozy at 4 the count is 7, and
    // Market at 14 needs 14 - 7 = 7 more before its trial begins.
    int won = 3;
    for (const auto& [theme, trialAfter, accepts] : {std::tuple(Cozy, 4, true),
                                                     {Market, 14, false},
                                                     {Poolside, 24, true},
                                                     {Kitchen, 36, false},
                                                     {Makeup, 48, true}}) {
        SCOPED_TRACE(ToString(theme));
        // A declined theme has to give way to this one. After Cozy is accepted, for example,
        // declining Market returns to Cozy.
        const auto before = Shown();
        Run(fmt::format("play {}", trialAfter - std::exchange(won, trialAfter + 3)));
        ASSERT_EQ(Shown(), theme);
        EXPECT_EQ(Pips(), "#--");
        // The last level of the trial is only solved, so that the offer stays open for the tap
        // that follows.
        Run("play 2\nsolve\nuntil accept\nwait 5");
        Run(accepts ? "tap accept\nsettle" : "tap close\nsettle");
        EXPECT_EQ(Shown(), accepts ? theme : before);
    }
    // Market and Kitchen were declined, so they stay unlocked but not owned. The last theme is
    // owned without having had a trial here.
    EXPECT_EQ(SavedRecords(), "oououoo");
    EXPECT_EQ(Pips(), "");
    // However often the theme changed, only one background may be left in the scene.
    EXPECT_EQ(Engine::Scene::Current().FindAll<Gameplay::Skins::BackgroundSkinAsset>(true).size(), 1);

    std::vector<std::string> answers;
    for (const Json& popup : Events("pop_up")) {
        if (popup.at("pop_up_id") == "theme_offer") {
            answers.push_back(popup.at("result"));
        }
    }
    EXPECT_THAT(answers, ElementsAre("accept", "close", "accept", "close", "accept"));
}

TEST_F(ThemesPlaytest, AKillAroundTheTransitionComesBackInTheTrial) {
    for (const float seconds : {1.0f, 4.6f, 5.6f, 6.8f}) {
        SCOPED_TRACE(seconds);
        // Three of the four levels are won, so the solve below completes the stage and sets off
        // the transition. The kill then lands at a different point of it each time, and the result
        // must be the same.
        StartStage(Main, 3, "ollllll");
        Run(fmt::format("solve\nwait {}\nkill", seconds));
        Run("settle");
        EXPECT_EQ(Shown(), Cozy);
        EXPECT_EQ(Pips(), "#--");
        EXPECT_EQ(Saved("previous_skin_name"), Basic);
    }
}

TEST_F(ThemesPlaytest, AKillAroundTheOfferLosesNothingThatWasEarned) {
    // Brings the free theme forward, so the win that ends the trial also earns the last theme.
    // That is the final 'o' expected below.
    remote["game_free_skin_level"] = 2;
    // The kill falls before the offer, while it is open, and during the video that follows
    // accepting it.
    for (const std::string script : {"wait 1", "until accept", "until accept\nwait 1\ntap accept\nwait 2"}) {
        SCOPED_TRACE(script);
        StartStage(Trial, 2, "ollllll");
        Run("solve\n" + script + "\nkill");
        Run("settle");
        // Cozy keeps its unlock but isn't owned, since no video was finished. The free theme
        // survives the kill, and the next target is already Market.
        EXPECT_EQ(SavedRecords(), "oullllo");
        EXPECT_EQ(Shown(), Basic);
        EXPECT_EQ(Saved("target_skin_name"), Market);
    }
}

TEST_F(ThemesPlaytest, TheTrialBeginsAfterTheInterstitialAndCountsAsABonus) {
    remote["exqiv_core_interstitial_ads_triggers"] = {"level_win"};
    remote["exqiv_core_interstitial_ads_interval"] = 0;
    StartStage(Main, 3, "ollllll");
    // Stops while the interstitial still waits to be closed. The old theme must be showing until
    // then.
    Run("solve\nuntil close");
    EXPECT_EQ(Shown(), Basic);
    Run("settle\npause");
    EXPECT_EQ(Save().at("level_closed_data").at("level_type"), "bonus");
    EXPECT_EQ(Save().at("level_closed_data").at("theme_name"), "cozy");
}

TEST_F(ThemesPlaytest, ATransitionThatIsCutShortDoesNotSpoilTheTrial) {
    for (const float seconds : {1.0f, 4.6f, 5.6f}) {
        SCOPED_TRACE(seconds);
        StartStage(Main, 3, "ollllll");
        Run(fmt::format("solve\nwait {}", seconds));
        // Restarts the level in the middle of the transition. The trial must still run for its
        // full three levels, so playing three ends it, returns to Basic and leaves Cozy unlocked.
        Gameplay::GameplayController::Instance().Restart();
        Run("play 3");
        EXPECT_EQ(Shown(), Basic);
        EXPECT_EQ(SavedRecords(), "oulllll");
    }
}

TEST_F(ThemesPlaytest, TheLastLockFallingInATrialLeavesTheShopWorking) {
    remote["game_free_skin_level"] = 2;
    // Only the last theme is locked, and the free theme falls due with this win, so no lock is
    // left. A trial with no level won yet must then end after one, and the shop must still be able
    // to select the new theme.
    for (const auto& [stage, levelsWon] : {std::pair(Trial, 0), {Main, 4}}) {
        StartStage(stage, levelsWon, "ouooool");
        Run("win");
        EXPECT_EQ(Saved("skin_type"), Main);
        EXPECT_EQ(Shown(), Basic) << "the tried theme is not owned";
        Run("tap shop\nwait 1\ntap lightwood");
        EXPECT_EQ(Shown(), Lightwood);
    }

    StartStage(Trial, 1, "ollllll");
    // Owning everything in the middle of a trial must not undo the choice made in the shop.
    // Kitchen stays on after the next win.
    BackgroundSkinsManager::Instance().PurchaseAll();
    Run("tap shop\nwait 1\ntap kitchen\ntap close\nwin");
    EXPECT_EQ(Shown(), Kitchen);
    EXPECT_EQ(SavedRecords(), "ooooooo");
}

TEST_F(ThemesPlaytest, TheShopSellsAndSelects) {
    // Cozy is locked and Market is unlocked but never selected, so the dot on the shop button
    // stands for Market. Tapping Cozy must leave the selection on Basic.
    StartStage(Main, 0, "olullll");
    EXPECT_THAT(OwnersOf("dot"), testing::Contains("shop"));
    Run("tap shop\nwait 1\ntap cozy\nwait 1");
    EXPECT_THAT(OwnersOf("selection"), ElementsAre("basic"));
    EXPECT_THAT(OwnersOf("new"), ElementsAre("market"));

    Run(std::string("tap market\nwait 1\n") + WatchVideo);
    EXPECT_EQ(Shown(), Market);
    EXPECT_EQ(SavedRecords(), "olollll");
    EXPECT_THAT(OwnersOf("selection"), ElementsAre("market"));
    // Buying Market also selects it, which leaves nothing new for the dot to point at.
    EXPECT_THAT(OwnersOf("dot"), testing::Not(testing::Contains("shop")));

    // Nothing runs between the tap and the kill, so the choice has to be saved by the tap itself.
    Run("tap basic\nkill");
    Run("settle");
    EXPECT_EQ(Shown(), Basic);
}

TEST_F(ThemesPlaytest, DuringATrialTheShopChoosesTheThemeToReturnTo) {
    StartStage(Trial, 2, "olullll");
    // Two of the three trial levels are won. The purchase moves the selection to Market while Cozy
    // stays on show, and the last win then brings Market out.
    Run(std::string("tap shop\nwait 1\ntap market\nwait 1\n") + WatchVideo);
    EXPECT_EQ(Shown(), Cozy);
    EXPECT_THAT(OwnersOf("selection"), ElementsAre("market"));
    Run("tap close\nwin");
    EXPECT_EQ(Shown(), Market);
}

TEST_F(ThemesPlaytest, WithoutAVideoNothingIsSoldAndTheOfferStaysOpen) {
    services["ads"] = "no_fill";
    StartStage(Trial, 2, "olullll");
    // Looks soon after the tap, while Market's button still shows that it is loading.
    Run("tap shop\nwait 1\ntap market\nwait 0.2");
    EXPECT_THAT(OwnersOf("loading"), ElementsAre("market"));
    EXPECT_EQ(OwnersOf("video_not_ready").size(), 1);

    // Two taps in a row bring up a single message. A further tap 0.31 seconds later brings up a
    // second one.
    Run("wait 2\ntap close\nsolve\nuntil accept\nwait 1\ntap accept\ntap accept");
    EXPECT_EQ(OwnersOf("video_not_ready").size(), 1);
    Run("wait 0.31\ntap accept");
    EXPECT_EQ(OwnersOf("video_not_ready").size(), 2);
    Run("tap close\nsettle");
    // Neither theme was paid for with a video, so both stay unlocked and unowned.
    EXPECT_EQ(SavedRecords(), "ouullll");
}

TEST_F(ThemesPlaytest, AVideoThatIsClosedEarlyDeclinesTheOfferWithoutAnAnswer) {
    StartStage(Trial, 2, "ollllll");
    Run("solve\nuntil accept\nwait 1\ntap accept\nwait 1\ntap close\nwait 3");
    EXPECT_TRUE(CanTap("shop"));
    EXPECT_EQ(Shown(), Basic);
    EXPECT_EQ(SavedRecords(), "oulllll");
    // The offer is gone and Cozy is not owned, yet no answer is reported, unlike a tap on close.
    EXPECT_THAT(Events("pop_up"), testing::IsEmpty());
}

TEST_F(ThemesPlaytest, AnOlderVersionsThemesAreCarriedOver) {
    // "Current skin name" is missing at first. The other two names alone must be ignored, which
    // leaves Basic selected.
    Json legacy{{"Selected skin name", "Poolside"},
                {"Target skin name", "Poolside"},
                {"Skins: stage", 2},
                {"Skins: completed on stage", 1},
                {"EnvironSkin Cozy purchased", 1},
                {"EnvironSkin Cozy locked", 0}};
    data.Write("prefs.json", legacy.dump());
    Run("settle\nkill");
    EXPECT_EQ(Saved("selected_skin_name"), Basic) << "the names come only as a set of three";

    legacy["Current skin name"] = "Cozy";
    data.Write("prefs.json", legacy.dump());
    // The first run has already saved its own themes, so the save is emptied to have the old
    // preferences read again.
    data.Write("save.json", "{}");
    Run("settle");
    EXPECT_EQ(Shown(), Poolside);
    // One level of the trial was carried over, so two more complete its three. The theme then
    // returns to Cozy, the current one in the old data.
    Run("play 2");
    EXPECT_EQ(Shown(), Cozy);
    EXPECT_EQ(SavedRecords(), "lolulll");
}

TEST_F(ThemesPlaytest, ARemoteOrderHoldsUnlessItIsOfNoUse) {
    // A valid entry sets both the target and the number of pips. A count of -3 still gives one
    // pip, and a huge count gives a row of limited length. An unknown name, an empty list or
    // broken JSON gives the same Cozy target and four pips that a new player gets.
    for (const auto& [order, target, pips] : {
             std::tuple(R"([{"skinName": "Makeup", "levelsToUnlock": 2}])", Makeup, "#-"),
             {R"([{"skinName": 4, "levelsToUnlock": -3}])", Kitchen, "#"},
             {R"([{"skinName": 4, "levelsToUnlock": 2147483647}])", Kitchen, "#-------------------"},
             {R"([{"skinName": "Moon", "levelsToUnlock": 2}])", Cozy, "#---"},
             {"[]", Cozy, "#---"},
             {"[{", Cozy, "#---"},
         }) {
        SCOPED_TRACE(order);
        remote[OrderKey] = order;
        StartWith(Json::object());
        EXPECT_EQ(Saved("target_skin_name"), target);
        EXPECT_EQ(Pips(), pips);
    }
}

TEST_F(ThemesPlaytest, OneBadStoredValueCostsNeitherPlayNorTheOwnedThemes) {
    for (const char* field : {"selected_skin_name", "target_skin_name", "previous_skin_name",
                              "stage_levels_completed", "skin_type"}) {
        for (const Json& value : {Json(), Json("x"), Json(INT_MIN), Json(INT_MAX)}) {
            SCOPED_TRACE(field + value.dump());
            // Only three records are written. The other four themes must come back as locked,
            // whatever the bad field does.
            Json block = Block(
                {{"selected_skin_name", Cozy}, {"target_skin_name", Cozy}, {"skin_type", Trial}}, "olo");
            block[field] = value;
            StartWith(block);
            Run("win");
            // Cozy's letter is left open, because it depends on whether the trial survived the bad
            // value. The two owned themes must keep their 'o'.
            EXPECT_THAT(SavedRecords(), testing::MatchesRegex("o.ollll"));
            EXPECT_GE(Saved("stage_levels_completed"), 0);
        }
    }
    // Tries a missing list, an empty one, an entry of the wrong type, a number out of range and a
    // duplicate. In each case only Basic ends up owned.
    for (const char* records : {"null", "[]", "[7]", R"([{"name": 99}])", R"([{"name": 2}, {"name": 2}])"}) {
        SCOPED_TRACE(records);
        StartWith({{"skins_info", Json::parse(records)}});
        Run("tap shop\nwin");
        EXPECT_EQ(SavedRecords(), "ollllll");
    }
}

} // namespace
