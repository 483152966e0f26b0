/*
 * Holds the level checks, the shipped levels and the fitting of nodes against each other. The
 * shipped levels are loaded, checked, written back and squeezed on the fixture's sponge, while the
 * warnings and the fitting are tried on small levels that `RoundLevel` builds in memory.
 */
#include "support/sponge_test.hpp"
#include "devtools/baking/level_baker.hpp"
#include "devtools/baking/level_checks.hpp"
#include "devtools/baking/silhouette.hpp"
#include "game/level/level_files.hpp"
#include "game/level/level_json.hpp"
#include "engine/assets/resources.hpp"

namespace {

using BakingTest = SpongeTest;
using Gameplay::GameMode;

TEST_F(BakingTest, ShippedLevelsAreFairAndTheirTargetsAreWhatTheGameSqueezes) {
    for (const std::string& folder : Gameplay::LevelFiles::LoadCatalog()) {
        SCOPED_TRACE(folder);
        const Level::Parameters level = Gameplay::LevelFiles::Load(folder);
        EXPECT_THAT(Baking::CheckLevel(level), testing::IsEmpty());
        // The writer has to reproduce the file to the letter, so a file edited into another layout
        // fails here, and so does a change of the writer's format.
        EXPECT_EQ(Gameplay::LevelJson::Write(level),
                  Engine::Resources::LoadText("levels/" + folder + "/level.json"));

        StartLevel(level);
        // Measured before any band is placed, as the bands change the sponge. If the plain sponge
        // covers 0.99 of the target, the squeezed one must exceed 0.99 and not just 0.98.
        const float plainCoverage = Baking::TargetCoverage(*sponge, level);
        for (const Gameplay::NodesPair& pair : level.PairsOfType(NodeType::Form)) {
            Place(pair);
        }
        EXPECT_GT(Baking::TargetCoverage(*sponge, level), std::max(0.98f, plainCoverage));
    }
}

/// A level on the round sponge; a band is x1, z1, x2, z2, and those after the first are cut in a Cut level.
Level::Parameters RoundLevel(GameMode mode, const std::vector<Vec4>& bands) {
    Level::Parameters level{.gameMode = mode, .spongeType = Gameplay::Sponges::SpongeTypes::Circle};
    for (const Vec4 band : bands) {
        // Decided before `bandsCount` is raised below, so band 0 is a Form band even in a Cut
        // level. The count then serves as the index of the new pair.
        const bool isCut = mode == GameMode::Cut && level.bandsCount > 0;
        level.nodesPairs.push_back({level.bandsCount++,
                                    {band.x, 1, band.y},
                                    {band.z, 1, band.w},
                                    isCut ? NodeType::Cut : NodeType::Form});
    }
    return level;
}

TEST_F(BakingTest, ChecksNameWhatIsWrong) {
    // A line through the centre with both ends outside the sponge, used as the sound first band to
    // which the cases add one fault.
    const Vec4 upright{0, -5.5f, 0, 5.5f};
    const Vec4 beside{0.4f, -5.5f, 0.4f, 5.5f};
    data.Write("blot.svg", R"(<svg width="10" height="10"><rect width="10" height="10"/></svg>)");
    Level::Parameters blotted = RoundLevel(GameMode::Stretch, {upright});
    blotted.stamp = data.Path() / "blot.svg";
    Level::Parameters cutInStretch = RoundLevel(GameMode::Stretch, {upright, {4, -5.5f, 4, 5.5f}});
    // `RoundLevel` gives a Stretch level only Form bands, so the wrong type has to be set by hand.
    cutInStretch.nodesPairs[1].nodeType = NodeType::Cut;
    const std::vector<std::pair<Level::Parameters, std::string>> cases{
        {RoundLevel(GameMode::Stretch, {{5, -2, 5, 2}}), "band 1 misses the sponge"},
        {RoundLevel(GameMode::Stretch, {{-6.2f, 0, 5.5f, 0}}), "outside the play area"},
        {RoundLevel(GameMode::Stretch, {{-4, 0, 5.5f, 0}}), "lies on the sponge"},
        {RoundLevel(GameMode::Stretch, {{-4.7f, 0, 5.5f, 0}}), "0.2 outside the sponge"},
        {RoundLevel(GameMode::Stretch, {{0, 0, 0, 0}}), "has no length"},
        {RoundLevel(GameMode::Stretch, {upright, {4.4f, -3.3f, 4.4f, 3.3f}}), "band 2 leaves a notch only"},
        {RoundLevel(GameMode::Stretch, {upright, beside}), "band 1 can be taken for band 2"},
        {RoundLevel(GameMode::Cut, {upright, beside}), "band 2 is too short or too crowded"},
        {RoundLevel(GameMode::Cut, {upright}), "a cut level needs a band ticked cut"},
        {cutInStretch, "a stretch level has no band to cut: untick cut"},
        {blotted, "ink falls beside"},
    };
    for (const auto& [level, warning] : cases) {
        // Only the expected warning is looked for; a case may raise others as well.
        EXPECT_THAT(Baking::CheckLevel(level), testing::Contains(testing::HasSubstr(warning)));
    }
}

TEST_F(BakingTest, FittingMovesNodesOutOfTheSpongeAndKeepsTheirLine) {
    // The line x = 3 begins inside the sponge and ends far beyond it.
    Level::Parameters level = RoundLevel(GameMode::Stretch, {{3, 1, 3, -9}});
    Baking::FitNodes(level);
    // Both ends should be 5.5 from the centre and still at x = 3, and the root of 5.5 * 5.5 - 3 *
    // 3 is about 4.61.
    EXPECT_LT(glm::distance(level.nodesPairs[0].firstPosition, {3, 1, 4.61f}), 0.03);
    EXPECT_LT(glm::distance(level.nodesPairs[0].secondPosition, {3, 1, -4.61f}), 0.03);
}

} // namespace
