/*
 * Checks what the tutorials show and allows while a level is played: a moving hand and lined pairs
 * for placing bands, and a single pulsing band for cutting. Begin picks the level and says which
 * levels get the hand or the scheme, and the tests then place, undo, hint or cut and look at the
 * scene again.
 */
#include "support/help_playtest.hpp"
#include "game/tutorials/tutorial_canvas.hpp"
#include "game/tutorials/tutorial_line_with_hand.hpp"
#include "engine/render/material.hpp"
#include "engine/text/localized_text.hpp"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct TutorialsPlaytest : HelpPlaytest {
    // The level numbers count from 1, while SavedLevelIndex is 1 once the first level is won.
    void Begin(const std::string& level, std::vector<int> interactive, std::vector<int> scheme) {
        UseLevels({level});
        remote["game_tutorial_config"] = {{"interactableLevels", interactive}, {"schemeLevels", scheme}};
        Run("settle");
    }

    static const UI::TutorialLineWithHand* Hand() {
        return Engine::Scene::Current().Find<UI::TutorialLineWithHand>();
    }
    static std::string Term() {
        const GameObject* text = Shown("tutorial_text", "text");
        return text ? text->Get<Engine::LocalizedText>().Term() : "";
    }
};

TEST_F(TutorialsPlaytest, TheHandShowsEachOpenPairWhileNoBandIsHeld) {
    Begin("sweet", {1}, {1});
    int steps = 0;
    // Subscribes after the level has settled, so steps made while it starts aren't counted.
    Engine::Scene::Current().Find<UI::TutorialCanvas>()->OnTutorialStep.Subscribe(Game().session.App(),
                                                                                  [&steps] { ++steps; });
    EXPECT_EQ(Term(), "tutorial_snap_band");
    EXPECT_THAT(LinedPairs(), IsEmpty());
    const Vec3 earlier = Hand()->HandPosition();
    Run("wait 0.3");
    // The hand moves along z and keeps the x of the first open pair.
    EXPECT_GT(Hand()->HandPosition().z, earlier.z);
    EXPECT_NEAR(earlier.x, Pairs()[0].firstPosition.x, 1e-3);

    Run("press 0 -5\nwait 0.1");
    EXPECT_FALSE(Hand());
    Run("release\nwait 0.1");
    EXPECT_TRUE(Hand());
    Place(0);
    ASSERT_TRUE(Hand());
    EXPECT_NEAR(Hand()->HandPosition().x, Pairs()[1].firstPosition.x, 1e-3);
    EXPECT_EQ(steps, 2);

    Run("lose");
    EXPECT_TRUE(Hand());
    Run("win");
    EXPECT_FALSE(Hand());
    EXPECT_EQ(Term(), "");
}

TEST_F(TutorialsPlaytest, TheSchemeFollowsTheOpenPairsAndLeavesAHintsLinesAlone) {
    Begin("sweet", {}, {1});
    EXPECT_THAT(LinedPairs(), ElementsAre(0, 1));
    Place(1);
    EXPECT_THAT(LinedPairs(), ElementsAre(0));
    Run("tap undo\nsettle");
    EXPECT_THAT(LinedPairs(), ElementsAre(0, 1));
    Controller().GiveHint();
    Place(0);
    // Pair 1 is now lined twice, by the scheme and by the hint. Placing pair 0 took away the
    // scheme's line for that pair only.
    EXPECT_THAT(LinedPairs(), ElementsAre(1, 1));
    Run("win");
    EXPECT_THAT(LinedPairs(), IsEmpty());
}

TEST_F(TutorialsPlaytest, OneBandToCutPulsesAtATimeAndNoOtherCanBeCut) {
    Begin("owl", {1}, {});
    EXPECT_EQ(Term(), "tutorial_cut_band");
    EXPECT_FALSE(Hand());
    // Spoiling needs a wrong band to cut, and the tutorial allows none.
    EXPECT_THROW(Run("spoil"), std::exception);
    ASSERT_EQ(Bands().size(), Pairs().size());

    const Color rubber = Controller().Level().LevelParameters().bandMaterial.darkColor;
    for (int cut = 0; cut < 2; ++cut) {
        ASSERT_EQ(BrightBands().size(), 1);
        const Ref<Band> band = BrightBands()[0];
        EXPECT_EQ(band->NodeType(), NodeType::Cut);
        // Waits for the pulse to be near full red. Otherwise the check after the cut could pass
        // without the colour having been put back.
        Game().session.WaitUntil([&] { return band->BandMaterial().GetColor("_DarkColor").r > 0.95f; }, 2,
                                 "the band does not turn red");
        Game().player.Cut(*band);
        EXPECT_EQ(band->BandMaterial().GetColor("_DarkColor"), rubber);
        Run("wait 0.2");
    }
    Run("settle");
    EXPECT_EQ(SavedLevelIndex(), 1);
    // Only level 1 is interactive, so on the next level no band is singled out.
    EXPECT_EQ(BrightBands().size(), Pairs().size());
}

} // namespace
