/*
 * Drives the HUD through wins, losses and new levels and reads back what the player would see:
 * texts, scales, tappable names and the results panel. Level events are raised directly, with
 * waits in between that are chosen to fall just before or just after an animation or delay ends.
 * Several tests start a new level while the previous one is still finishing, because delayed
 * actions must not leak into it.
 */
#include "support/ui_test.hpp"
#include "game/flow/gameplay_controller.hpp"
#include "game/level/levels_manager.hpp"
#include "game/screens/click_blocker.hpp"
#include "game/screens/hud.hpp"
#include "game/screens/lose_it_ui_behaviour.hpp"
#include "game/screens/results_panel.hpp"
#include "framework/io/persistence.hpp"
#include "framework/parameterization/configs.hpp"

namespace {

using Gameplay::GameplayController;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

/// The HUD alone; the test raises the level events itself.
class HudTest : public UiTest {
protected:
    HudTest() {
        // The panels and a level of two bands are started here, and the second of waiting lets the
        // opening animations pass before a test looks.
        hud.panelManager.OnLevelStart();
        StartLevel(2);
        Wait(1);
    }

    static Gameplay::LevelsManager& MakeLevels() {
        // The saved state is loaded before the levels manager is created, since the manager is the
        // first member and nothing else in the fixture has run yet.
        Persistence::Load();
        return GameObject::Create("levels").Add<Gameplay::LevelsManager>(std::vector<std::string>());
    }

    static std::vector<std::string> TextsIn(const Engine::Component& part) {
        std::vector<std::string> texts;
        for (const Engine::Text* text : part.Object().FindAllInChildren<Engine::Text>()) {
            texts.push_back(text->GetText());
        }
        return texts;
    }

    void StartLevel(int bands) {
        hud.controller.Initialize(Gameplay::GameMode::Stretch, bands, {});
        GameplayController::OnLevelStarted().Raise();
    }

    void Win() {
        // The index moves on before the event is raised, so listeners already see the next level
        // and must name the previous one.
        levels.IncreasePlayerLevelIndex();
        GameplayController::OnLevelCompleted().Raise();
    }

    // The order of these members matters: the HUD is built from the levels, and the two references
    // below point into the HUD.
    Gameplay::LevelsManager& levels = MakeLevels();
    UI::Hud hud = UI::MakeHud(levels);
    UI::BandsPanel& counter = hud.controller.BandsPanel();
    UI::ResultsPanel& results = hud.panelManager.Get<UI::ResultsPanel>();
};

TEST_F(HudTest, TheCounterPulsesBackToSizeAndLeavesWithTheLastBand) {
    hud.controller.IncreaseBandAmount(1);
    Wait(0.2f);
    hud.controller.OnBandSpend();
    // Two bands and one more make 3. The spend has already happened, but the text changes later in
    // the animation, to 2.
    EXPECT_THAT(TextsIn(counter), ElementsAre("3"));
    Wait(1);
    EXPECT_THAT(TextsIn(counter), ElementsAre("2"));
    EXPECT_EQ(counter.Object().LocalScale(), Vec3(1));

    hud.controller.OnBandSpend();
    hud.controller.OnBandSpend();
    Wait(1);
    // The last band is gone by now, and a late extra band must not bring the counter back.
    hud.controller.IncreaseBandAmount(1);
    Wait(1);
    EXPECT_THAT(TextsIn(counter), IsEmpty());
}

TEST_F(HudTest, AWinClearsTheHudAndNamesTheLevelThatWasWon) {
    // Index 6 is shown as level 7. The win raises it to 7, so the results still say 7 and the next
    // title says 8.
    levels.SetPlayerLevelIndex(6);
    Win();
    // The results open between 1.9 and 2.1 seconds after the win, once the rest of the HUD has
    // been cleared.
    Wait(1.9f);
    EXPECT_THAT(TappableNames(), IsEmpty());
    EXPECT_EQ(hud.targetCard.Object().LocalScale(), Vec3(0));
    EXPECT_LT(hud.shopSlot.ScreenArea().max.x, 0);
    EXPECT_FALSE(results.IsOpen());
    Wait(0.2f);
    EXPECT_THAT(TextsIn(results), ElementsAre("Level 7 complete!"));

    StartLevel(1);
    Wait(0.5f);
    EXPECT_FALSE(results.IsOpen());
    EXPECT_THAT(TextsIn(hud.titleBackground), ElementsAre("Level 8"));
    EXPECT_THAT(TappableNames(), Contains("undo"));
}

TEST_F(HudTest, LossesGoRoundTheirTexts) {
    std::vector<std::string> shown;
    // Four different texts are expected, so the fifth loss has to show the first one again.
    for (int i = 0; i < 5; ++i) {
        GameplayController::OnLevelFailed().Raise();
        Wait(0.5f);
        shown.push_back(TextsIn(results).at(0));
        StartLevel(2);
    }
    EXPECT_EQ(std::set(shown.begin(), shown.end()).size(), 4);
    EXPECT_EQ(shown[4], shown[0]);
}

TEST_F(HudTest, NothingOfAnAbandonedAttemptActsOnTheNextLevel) {
    const float counterX = counter.Rect().X();
    // These moments all fall before the results open, so the new level begins with that opening
    // still pending.
    for (const float playedOn : {0.0f, 0.6f, 1.2f}) {
        SCOPED_TRACE(playedOn);
        hud.controller.OnBandSpend();
        hud.controller.OnBandSpend();
        Win();
        Wait(playedOn);
        StartLevel(2);
        // Long enough for a leftover of the win to show itself if it was not cancelled.
        Wait(3);
        EXPECT_FALSE(results.IsOpen());
        EXPECT_THAT(TappableNames(), Contains("undo"));
        EXPECT_EQ(hud.targetCard.Object().LocalScale(), Vec3(1));
        EXPECT_THAT(TextsIn(counter), ElementsAre("2"));
        EXPECT_EQ(counter.Rect().X(), counterX);
    }
}

TEST_F(HudTest, AHiddenHudKeepsUpWithTheLevels) {
    Win();
    Wait(3);
    hud.controller.InverseUIVisiblity();
    // The level starts while the HUD is hidden, so its state must be brought up to date without
    // making anything tappable.
    StartLevel(2);
    Wait(1);
    EXPECT_THAT(TappableNames(), IsEmpty());
    hud.controller.InverseUIVisiblity();
    EXPECT_THAT(TappableNames(), Contains("undo"));
    EXPECT_EQ(hud.targetCard.Object().LocalScale(), Vec3(1));
}

TEST_F(HudTest, TheClickBlockerBlocksOnlyWhenAskedTo) {
    UI::ClickBlocker& blocker = UI::MakeClickBlocker(hud.canvas.Object());
    blocker.ShowBlocking();
    EXPECT_THAT(TappableNames(), Not(Contains("undo")));
    blocker.ShowDetectOnly([] {});
    EXPECT_THAT(TappableNames(), Contains("undo"));
}

TEST_F(HudTest, TheWayToDeclineWaitsItsWholeDelayEachTime) {
    Configs::Actual().Initialize(Services::DefaultValues{{ConfigsNames::LoseItDelay, 2.0}});
    GameObject& decline = AddRect(hud.content, "decline");
    auto& group = decline.Add<Engine::CanvasGroup>();
    auto& behaviour = decline.Add<LoseItUIBehaviour>(group);
    Wait(1.5f);
    // Switching off and on at 1.5 of 2 seconds restarts the delay. After 1.9 more the group is
    // still hidden, although 3.4 have passed in total.
    behaviour.SetEnabled(false);
    behaviour.SetEnabled(true);
    Wait(1.9f);
    EXPECT_FALSE(group.IsInteractable() || group.Alpha() > 0);
    Wait(1);
    EXPECT_TRUE(group.IsInteractable() && group.Alpha() == 1);
}

} // namespace
