/*
 * Plays stretch and cut levels through wins, losses, skips, undo, hints, restarts and kills, and
 * checks that each attempt has one result and leaves nothing behind for the next. Begin chooses
 * the levels, starts the game and records in `story` how levels start and end. The tests then act
 * by script, as a finger would, or call the controllers directly to hit moments that a script
 * could not. Many clear `story` just before the part they judge.
 */
#include "support/game_playtest.hpp"
#include "game/bands/band_controller.hpp"
#include "game/flow/gameplay_controller.hpp"
#include "game/level/levels_manager.hpp"
#include "game/modes/gameplay_strategy.hpp"
#include "game/modes/node_controller.hpp"
#include "game/screens/ui_controller.hpp"
#include "engine/scene/scene.hpp"

using Gameplay::GameplayController;
using testing::ElementsAre;

namespace {

/// "fish" has one band, "sweet" two upright ones, and "bow" is cut: its band at x = 0 stays.
struct PlayModesPlaytest : GamePlaytest {
    // Subscribes after the script, so the start of the first level is not in `story`. The
    // subscriptions belong to the running app, so after a kill Begin has to be called again to go
    // on recording.
    void Begin(const std::vector<std::string>& levels, const std::string& script = "settle") {
        PlayUndisturbed();
        UseLevels(levels);
        Run(script);
        GameplayController::OnLevelStarted().Subscribe(Game().session.App(),
                                                       [this] { story.push_back("start"); });
        GameplayController::OnLevelFailed().Subscribe(Game().session.App(),
                                                      [this] { story.push_back("lose"); });
        GameplayController::OnLevelCompleted().Subscribe(Game().session.App(), [this] {
            story.push_back(Controller().GameplayStrategy()->IsSkipped() ? "skip" : "win");
        });
    }

    // The two nodes of a pair share an index, so a pair is listed once whether one or both of its
    // nodes are unused.
    std::set<int> OpenPairs() const {
        std::set<int> pairs;
        for (const Gameplay::Node& node : Controller().NodeController().UnusedNodes()) {
            pairs.insert(node.index);
        }
        return pairs;
    }

    static Gameplay::BandController& Bands() { return Gameplay::BandController::Instance(); }
    static UI::UIController& Hud() { return *Engine::Scene::Current().Find<UI::UIController>(); }

    std::vector<std::string> story;
};

TEST_F(PlayModesPlaytest, ProgressSurvivesAKillAndTheOrderLoops) {
    Begin({"fish", "bow"});
    Run("play 2\nlose\nkill");
    Run("settle");
    EXPECT_EQ(Gameplay::LevelsManager::Instance().LevelNumber(), 3);
    EXPECT_EQ(Controller().Level().ID(), "fish");
    // Fish, bow, fish again as the order loops, fish once more after the loss, and fish after the
    // kill: five starts.
    EXPECT_EQ(Save()["game_data"]["started_levels"], 5);
}

TEST_F(PlayModesPlaytest, TheWinSequenceKeepsItsOrderAndRunsAStepOnceForEachTimeItWasAdded) {
    Begin({"fish"});
    std::vector<std::string> events;
    // Appends the level number at the time of the event. "pre1" and "post2" thus show that the
    // number rises between the two.
    const auto note = [&](Event<>& event, std::string name) {
        event.Subscribe(Game().session.App(), [&events, name] {
            events.push_back(name + std::to_string(Gameplay::LevelsManager::Instance().LevelNumber()));
        });
    };
    note(GameplayController::OnLevelPreCompleted(), "pre");
    note(GameplayController::OnLevelPostCompleted(), "post");
    note(GameplayController::OnLevelEndAnimationsCompleted(), "animated");
    note(GameplayController::OnWinInterDone(), "ad");
    // The list comes as a parameter because a coroutine copies its parameters into its own frame,
    // whereas captures stay in the closure and are lost with it.
    const auto step = [](std::vector<std::string>* events) -> Routine {
        co_await WaitForSeconds(0.5f);
        events->push_back("step");
    };
    Controller().GameplayStrategy()->AddPostWinStep(std::bind(step, &events));
    Run("lose");
    // The first registration was made before the loss and must survive the restart, so the step is
    // expected twice.
    Controller().GameplayStrategy()->AddPostWinStep(std::bind(step, &events));
    Controller().SetWaitForSkinOffer(true);
    Run("solve\nwait 10");
    // Even after ten seconds neither the steps nor "ad" have come: the pending skin offer holds
    // the sequence back until it is released below.
    EXPECT_THAT(events, ElementsAre("pre1", "post2", "animated2"));
    Controller().SetWaitForSkinOffer(false);
    Run("settle");
    EXPECT_THAT(events, ElementsAre("pre1", "post2", "animated2", "step", "step", "ad2"));
}

TEST_F(PlayModesPlaytest, AMinimalAccuracyThatIsNoNumberGivesWayToTheDefault) {
    remote["game_minimal_accuracy"] = "high";
    Run("lose\nwin");
    EXPECT_TRUE(WasLogged("game_minimal_accuracy: \"high\" is not a whole number"));
}

TEST_F(PlayModesPlaytest, AccuracyAveragesTheErrorsOverNodesAndMustExceedTheMinimum) {
    // Errors of 0 and 2.2 over four nodes: 100 / (0.55 * 0.55 + 1) = 76.8.
    for (const auto& [minimum, result] : {std::pair(76, "lose"), {75, "win"}}) {
        remote["game_minimal_accuracy"] = minimum;
        Begin({"sweet"});
        story.clear();
        // An offset of 0.9 still counts as no error, while 1.1 counts in full at each of the
        // band's two nodes, which gives the 2.2.
        DragAlong(0, {0.9f, 0, 0});
        DragAlong(1, {-1.1f, 0, 0});
        Run("wait 1\nkill");
        EXPECT_THAT(story, ElementsAre(result));
    }
}

TEST_F(PlayModesPlaytest, ShortMissedAndInterruptedBandsAreGivenUp) {
    Begin({"sweet"});
    // The first drag is too short, the second passes no nodes, and the third is broken off by the
    // pause, so its release must not finish a band.
    Run("drag 0 0 0.85 0\n"
        "drag -5 -5 5 -5\n"
        "press 0 -4\nmove 0 4\npause\nresume\nrelease");
    EXPECT_FALSE(Bands().IsAnyBandsLeft());
    Run("press 0 -4\nmove 0 4");
    Game().session.App().SetFocus(false);
    Run("release");
    EXPECT_FALSE(Bands().IsAnyBandsLeft()) << "an ad has come over the table";
    Game().session.App().SetFocus(true);
    // Just long enough, where 0.85 was not. It also shows that bands can be drawn again once the
    // focus is back.
    Run("drag 0 0 0.95 0");
    EXPECT_EQ(Bands().BandCount(), 1);
}

TEST_F(PlayModesPlaytest, ADecidedLevelHasOneResultWhateverThePlayerDoesNext) {
    for (const auto& [moves, result] : {std::pair("solve", "win"), {"spoil", "lose"}}) {
        for (const char* level : {"fish", "bow"}) {
            Begin({level});
            story.clear();
            // Keeps interfering until both the result and the start of the next level are
            // recorded. The first pass comes right after the deciding move.
            for (Run(moves); story.size() < 2;) {
                Controller().Undo();
                Controller().GiveHint();
                Controller().SolveLevel();
                Run("press 2.5 -3.5\nmove 2.5 3.5\nrelease");
            }
            // Leaves time for a late second result to show up.
            Run("wait 5\nkill");
            EXPECT_THAT(story, ElementsAre(result, "start")) << level;
        }
    }
}

// Leaves an attempt at several moments of a win, a loss, an undo or a fresh start, by restart or
// by going on to the next level. Timers and animations of the old attempt must not report anything
// into the new one.
TEST_F(PlayModesPlaytest, AnAbandonedAttemptLeavesTheNextAlone) {
    Begin({"fish", "bow", "sweet"});
    for (const char* moves : {"solve", "spoil", "settle\ntap undo", "wait 0"}) {
        for (const float delay : {0.05f, 0.2f, 0.7f, 1.6f, 3.0f}) {
            Run(fmt::format("{}\nwait {}", moves, delay));
            delay < 1 ? Hud().OnRestartButtonPressed() : Hud().OnNextLevelButtonPressed();
            // Cleared after the button, since the press itself reports the new start. From here
            // on, six seconds must pass without any event.
            story.clear();
            Run("wait 6");
            ASSERT_THAT(story, ElementsAre()) << moves << delay;
            const Level::Parameters& level = Controller().Level().LevelParameters();
            const bool isCut = level.gameMode == Gameplay::GameMode::Cut;
            // A cut level starts with one band for each pair of nodes, a stretch level with none;
            // leftovers would change the number.
            ASSERT_EQ(Bands().PreviousBands().size(), isCut ? level.nodesPairs.size() : 0);
            // Moves on to another level, so the moments are met in both modes.
            Run("win");
        }
    }
}

TEST_F(PlayModesPlaytest, GoingBackToALevelThatIsJustBeingCelebratedSetsItUpAfresh) {
    Begin({"bow", "fish"});
    Run("solve\nwait 3");
    // Holds the win sequence of "bow" open while the player leaves it. If that wait carried over,
    // the level set up next could not be finished.
    Controller().SetWaitForSkinOffer(true);
    Hud().OnPreviousButtonPressed();
    Run("settle");
    EXPECT_EQ(Bands().PreviousBands().size(), 2);
    Run("win");
    EXPECT_EQ(Controller().Level().ID(), "fish");
}

// The delays fall into different stages of the setup. Bands of the interrupted setup that were
// left over or still came later would make the number larger than 2.
TEST_F(PlayModesPlaytest, ACutLevelRestartedAtAnyMomentOfItsSetUpGetsItsBandsOnce) {
    Begin({"bow"});
    for (const float delay : {0.05f, 0.2f, 0.5f, 1.9f}) {
        Hud().OnNextLevelButtonPressed();
        Game().session.Wait(delay);
        Hud().OnRestartButtonPressed();
        Run("settle");
        EXPECT_EQ(Bands().PreviousBands().size(), 2) << delay;
    }
}

TEST_F(PlayModesPlaytest, UndoAfterAHintReturnsTheBandsOwnPairAndRemovedErrorsStillCount) {
    Begin({"sweet"});
    // Far enough off its nodes to count as an error. The hint then takes the band away, which
    // opens pair 0 again.
    DragAlong(0, {1.5f, 0, 0});
    Controller().GiveHint();
    EXPECT_THAT(OpenPairs(), ElementsAre(0, 1));
    DragAlong(1);
    Run("settle\ntap undo\nsettle");
    // Undo must give back pair 1, whose band was the last one drawn, and leave pair 0 open.
    EXPECT_THAT(OpenPairs(), ElementsAre(0, 1));
    EXPECT_EQ(Bands().BandsCutsAmount(), 1);
    DragAlong(0);
    // The band of pair 0 is right this time, so the hint leaves it where it is.
    Controller().GiveHint();
    EXPECT_THAT(OpenPairs(), ElementsAre(1));
    DragAlong(1);
    Run("settle");
    // Both bands lie right at the end, yet the level is lost: the error of the band that was
    // removed still counts.
    EXPECT_THAT(story, ElementsAre("lose", "start"));
}

TEST_F(PlayModesPlaytest, ACutLevelStartsWithNoCancelsAndASwipeMustComeFromBesideItsBand) {
    Begin({"sweet", "bow"});
    DragAlong(0);
    // The undo on "sweet" must not be counted on "bow". The last drag starts on the band at x = 0
    // instead of beside it, so both bands remain.
    Run("settle\ntap undo\nwin\ndrag 0 0.3 -1.2 0.3");
    EXPECT_EQ(Bands().BandsCutsAmount(), 0);
    EXPECT_EQ(Bands().BandCount(), 2);
    // One touch across both bands cuts only the first.
    Run("drag 4.5 0.3 -2 0.3\nsettle");
    EXPECT_THAT(story, ElementsAre("win", "start", "win", "start"));
}

TEST_F(PlayModesPlaytest, ASkipAtAnyMomentEndsInOneWin) {
    // Accuracy has to exceed the minimum, so no placing of bands can win a stretch level here; its
    // win can only come from the skip.
    remote["game_minimal_accuracy"] = 100;
    Begin({"sweet", "bow"});
    for (const char* before : {"wait 0", "wait 0.2", "wait 1", "lose", "settle\npress 0 -4\nmove 1 -3.5"}) {
        // Twice, because the skip leads on to the other level: each situation is met once in
        // "sweet" and once in "bow".
        for (int mode = 0; mode < 2; ++mode) {
            Run(before);
            story.clear();
            Controller().SolveLevel();
            // The second call arrives while the first skip is under way and must not add another
            // result.
            Controller().SolveLevel();
            Game().session.WaitUntil([&] { return story.size() == 2; }, 20, "no next level");
            ASSERT_THAT(story, ElementsAre("skip", "start")) << before;
            // Lifts the finger that the last of the scripts leaves on the table.
            Run("release");
        }
    }
}

TEST_F(PlayModesPlaytest, ABadOrderOrIndexStillPlays) {
    // A negative index has to come out as level number 1.
    data.Write("save.json", R"({"game_data": {"current_level": -4}})");
    // An empty list, a value that is no list, and lists with only unknown IDs must each be logged
    // and still leave "fish" to play.
    for (const auto& [order, complaint] : {std::pair("[]", "game_levels_order"),
                                           {"\"first\"", "game_levels_order"},
                                           {"[-1]", "Level with ID -1 not found"},
                                           {"[999]", "Level with ID 999 not found"}}) {
        remote["game_levels_order"] = Json::parse(order);
        Run("settle");
        EXPECT_EQ(Gameplay::LevelsManager::Instance().LevelNumber(), 1);
        EXPECT_EQ(Controller().Level().ID(), "fish");
        EXPECT_TRUE(WasLogged(complaint)) << order;
        Kill();
    }
}

TEST_F(PlayModesPlaytest, AnOlderVersionsProgressIsCarriedOverOnce) {
    // The old progress is itself JSON, stored as a string inside the preferences.
    data.Write("prefs.json", Json{{"YRB.AnalyticsUserData", R"({"level_count": 40, "SuccessfulLevels": 25})"},
                                  {"SoundEnabledKey", 0}}
                                 .dump());
    Begin({"fish"});
    Run("win\nkill");
    Run("settle");
    // 25 carried over and one win. Carrying over again at the second start would undo the win.
    EXPECT_EQ(SavedLevelIndex(), 26);
    // 40 carried over, plus the first start, the start after the win and the start after the kill.
    EXPECT_EQ(Save()["game_data"]["started_levels"], 43);
    EXPECT_EQ(Save()["game_data"]["sound_enabled"], false);
}

} // namespace
