/*
 * Plays random but repeatable actions against one another and checks that the level survives them.
 * Every round does eight deeds, lets the game settle, compares the separate records of the table,
 * then skips the level and measures the shape of the sponge. CountResults has to subscribe before
 * the first deed. Its handlers share results and isSkipOwed with Skip, and the start of a level
 * resets both.
 */
#include "playtest/moves.hpp"
#include "support/help_playtest.hpp"
#include "devtools/baking/silhouette.hpp"
#include "game/modes/gameplay_strategy.hpp"
#include "game/modes/node_controller.hpp"
#include "game/screens/ui_controller.hpp"
#include "game/sponge/sponge.hpp"
#include "engine/deform/bulge.hpp"

#include <random>

using Gameplay::GameplayController;

namespace {

/// Moves, undos, hints, skips and level buttons that break into one another's delays.
struct InterplayPlaytest : HelpPlaytest, testing::WithParamInterface<int> {
    // The count must not be zero, since the remainder would be undefined; Move checks for an empty
    // table before it picks a band.
    int Below(std::size_t count) { return static_cast<int>(random() % count); }

    template <class T>
    static T& Find() {
        return *Engine::Scene::Current().Find<T>();
    }
    static const Level::Parameters& Parameters() { return Controller().Level().LevelParameters(); }
    static bool IsCutLevel() { return Parameters().gameMode == Gameplay::GameMode::Cut; }

    void CountResults() {
        const auto onResult = [this](bool isSkip) {
            // Counted up before the comparison, so a second result within one level fails at once.
            EXPECT_EQ(++results, 1);
            EXPECT_EQ(isSkip, isSkipOwed);
        };
        const Engine::Owner& app = Game().session.App();
        GameplayController::OnLevelFailed().Subscribe(app, [=] { onResult(false); });
        GameplayController::OnLevelCompleted().Subscribe(
            app, [=] { onResult(Controller().GameplayStrategy()->IsSkipped()); });
        GameplayController::OnLevelStarted().Subscribe(app, [this] {
            results = 0;
            isSkipOwed = false;
        });
    }

    void Move() {
        if (!IsCutLevel()) {
            const int pair = Below(Pairs().size());
            // About one drag in three is given an offset, so that inexact drags are mixed in with
            // exact ones.
            DragAlong(pair, Below(3) == 0 ? Vec3(1.3f, 0, 0.9f) : Vec3(0));
        } else if (!Bands().empty()) {
            if (const auto swipe = Playtest::Moves::SwipeAcross(*Bands()[Below(Bands().size())])) {
                Game().finger.Drag(swipe->from, swipe->to);
            }
        }
    }

    void Skip() {
        // A skip is owed only if the level was still open when it was asked for. A second skip
        // after the decision must not clear the debt, hence the or.
        isSkipOwed |= !Controller().IsLevelDecided();
        Controller().SolveLevel();
    }

    void DoAnything() {
        // Undo is listed twice to make it twice as likely as any other deed.
        const std::vector<Action> deeds{
            [] { Controller().Undo(); },
            [] { Controller().Undo(); },
            [] { Controller().GiveHint(); },
            [this] { Skip(); },
            [this] { Run("press 0 -4\nmove 1 0\npause\nresume\nrelease"); },
            [] { Find<UI::UIController>().OnRestartButtonPressed(); },
            [] { Find<UI::UIController>().OnNextLevelButtonPressed(); },
            [] { Find<UI::UIController>().OnPreviousButtonPressed(); },
        };
        // Half of the deeds are moves, and the other half are drawn evenly from the list.
        Below(2) == 0 ? Move() : deeds[Below(deeds.size())]();
        // Two times in three at most 19 steps pass, so the next deed often lands within the delays
        // of this one; otherwise it can be up to 199.
        Game().session.Step(Below(Below(3) == 0 ? 200 : 20));
    }

    /// Bands, dents, open pairs and the counter are kept apart, and must tell the same story.
    void ExpectTableInStep() {
        // With 10 pairs and 8 bands, 2 are missing. A normal level must then show 2 bands left and
        // 4 unused nodes, while a cut level with a target of 5 must show 3 left to cut. The signed
        // sizes keep the difference from wrapping.
        const auto missing = std::ssize(Pairs()) - std::ssize(Bands());
        const int movesLeft = Find<UI::UIController>().BandsPanel().BandsLeft();
        EXPECT_EQ(Engine::Scene::Current().FindAll<Band>().size(), Bands().size());
        EXPECT_EQ(std::ranges::count_if(Engine::Scene::Current().FindAll<Engine::Bulge>(),
                                        [](const auto* bulge) { return bulge->Amount() != Vec3(0); }),
                  std::ssize(Bands()));
        EXPECT_EQ(movesLeft, IsCutLevel() ? Parameters().TargetBandsCount() - missing : missing);
        if (!IsCutLevel()) {
            EXPECT_EQ(std::ssize(Controller().NodeController().UnusedNodes()), 2 * missing);
        }
    }

    std::mt19937 random{static_cast<unsigned>(GetParam())};
    int results = 0;
    bool isSkipOwed = false;
};

TEST_P(InterplayPlaytest, LeavesATableThatIsInStepAndCanBeWonInShape) {
    UseLevels({"sweet", "owl", "crab", "bow", "pinwheel"});
    remote["game_tutorial_config"] = {{"interactableLevels", {1, 4, 7}}, {"schemeLevels", {3, 5, 6}}};
    Run("settle");
    CountResults();
    // Stops after a failed round, because later rounds would only build on a broken table.
    for (int round = 0; round < 8 && !HasFailure(); ++round) {
        SCOPED_TRACE(round);
        for (int deed = 0; deed < 8; ++deed) {
            DoAnything();
        }
        Run("wait 1\nsettle");
        ExpectTableInStep();

        Skip();
        Game().session.WaitUntil([this] { return results > 0; }, 2, "the skip did not win");
        Run("wait 0.1");
        // A win alone is not enough: the sponge must also cover at least 95% of the target after
        // all that came before.
        EXPECT_GE(Baking::TargetCoverage(Find<Gameplay::Sponge>(), Parameters()), 0.95f);
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, InterplayPlaytest, testing::Range(0, 4));

} // namespace
