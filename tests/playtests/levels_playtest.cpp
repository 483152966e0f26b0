/*
 * Plays the shipped levels, one test instance for each name in levels.json, so a level added to
 * that list is tested without a change here. One test loses and then wins the level, the other
 * skips it. Both end in ExpectWinOnTarget, which waits for the saved level index to rise and then
 * compares the sponge with the target shape. Stretch levels are also played with bands that miss
 * their nodes a little.
 */
#include "support/game_playtest.hpp"
#include "devtools/baking/silhouette.hpp"
#include "game/flow/gameplay_controller.hpp"
#include "game/level/level.hpp"
#include "game/sponge/sponge.hpp"
#include "engine/assets/resources.hpp"
#include "engine/core/random.hpp"
#include "engine/scene/scene.hpp"

using Gameplay::GameplayController;
using Playtest::Finger;

namespace {

std::vector<std::string> ShippedLevels() {
    return Engine::JsonReader::FromFile(Engine::Resources::FindShippedAssets() / "levels/levels.json")
        .As<std::vector<std::string>>();
}

struct LevelsPlaytest : GamePlaytest, testing::WithParamInterface<std::string> {
    /// Last band first, back to front, and each end 0.3 off its node.
    void PlaceSloppily(const Level::Parameters& level) {
        const auto near = [](Vec3 node) {
            return Finger::PixelOf(node +
                                   Engine::Euler({0, Engine::Random::Range(0, 360), 0}) * Vec3(0.3f, 0, 0));
        };
        for (auto pair = level.nodesPairs.rbegin(); pair != level.nodesPairs.rend(); ++pair) {
            Game().finger.Drag(near(pair->secondPosition), near(pair->firstPosition));
        }
    }

    void ExpectWinOnTarget(const Level::Parameters& level) {
        // Read on entry, so this has to be called before the win is saved; otherwise the wait
        // would be for one more win and time out.
        const int index = SavedLevelIndex();
        Game().session.WaitUntil([&] { return SavedLevelIndex() > index; }, 2, "the level was not won");
        Run("wait 0.1");
        EXPECT_GE(Baking::TargetCoverage(*Engine::Scene::Current().Find<Gameplay::Sponge>(), level), 0.95f);
    }
};

TEST_P(LevelsPlaytest, IsLostAndThenWonInTheShapeOfItsTarget) {
    PlayUndisturbed();
    UseLevels({GetParam()});
    Run("lose\nsolve");
    // A copy, taken before the win moves the controller on to its next level.
    const Level::Parameters level = GameplayController::Instance().Level().LevelParameters();
    ExpectWinOnTarget(level);

    if (level.gameMode == Gameplay::GameMode::Stretch) {
        Run("settle");
        PlaceSloppily(level);
        ExpectWinOnTarget(level);
    }
}

TEST_P(LevelsPlaytest, IsSkippedIntoTheShapeOfItsTargetFromOneMoveBeforeTheEnd) {
    PlayUndisturbed();
    UseLevels({GetParam()});
    Run("settle");
    Level::Parameters level = GameplayController::Instance().Level().LevelParameters();
    if (level.gameMode == Gameplay::GameMode::Stretch) {
        // Leaves the last pair open. The pairs are placed from the back, so the skip has to add
        // the band that normally comes first.
        level.nodesPairs.pop_back();
        PlaceSloppily(level);
        Run("wait 0.6");
    }
    GameplayController::Instance().SolveLevel();
    // Read afresh, because the local copy has lost a pair and would give the wrong target.
    ExpectWinOnTarget(GameplayController::Instance().Level().LevelParameters());
}

// The level's name becomes part of the test's name, so it may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Shipped, LevelsPlaytest, testing::ValuesIn(ShippedLevels()),
                         [](const auto& level) { return level.param; });

} // namespace
