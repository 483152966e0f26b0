/*
 * Plays the real game through taps and waits to check the framework's own screens: the question
 * popup, the countdown and the space kept free for the banner. Settings for the services and the
 * remote configuration are filled in before the first Run, and each test lets the game settle
 * before it looks at a screen.
 */
#include "support/game_playtest.hpp"
#include "framework/advertisement/banner.hpp"
#include "framework/core/mono_singleton.hpp"
#include "framework/ui/question_popup.hpp"
#include "framework/ui/timer.hpp"

namespace {

namespace Banner = ExQiv::Advertisement::Advertising::Banner;
using ExQiv::UI::Popups::QuestionPopup;
using Playtest::Finger;

class CoreScreensPlaytest : public GamePlaytest {
protected:
    static constexpr float BottomInset = 24;

    CoreScreensPlaytest() {
        PlayUndisturbed();
        // The bottom inset differs from zero so that a screen which ignores it fails the floor
        // checks.
        services["safe_area"] = {0, BottomInset, 0, 60};
    }

    static QuestionPopup& Question() { return ExQiv::Core::MonoSingleton<QuestionPopup>::Instance(); }
};

TEST_F(CoreScreensPlaytest, TheQuestionCoversTheGameAndReportsEachAnswer) {
    Run("settle");
    for (const std::string answer : {"accept", "decline", "close"}) {
        std::string heard;
        Question().Show("again", "Once more?", "test", [&](const std::string& reason) { heard = reason; });
        // Points at the edges and in the middle: the game must be covered over the whole screen,
        // not just behind the popup's panel.
        for (const Vec2 pixel : {Vec2(1, 959), Vec2(539, 200), Vec2(270, 420)}) {
            EXPECT_TRUE(Finger::IsCovered(pixel));
        }
        Run("tap " + answer);
        EXPECT_EQ(heard, answer);
    }
    std::vector<std::string> results;
    for (const Json& event : Events("pop_up")) {
        // Other popups may report under the same event name, so the id and the reason pick out
        // this question.
        if (event.at("pop_up_id") == "again" && event.at("show_reason") == "test") {
            results.push_back(event.at("result"));
        }
    }
    EXPECT_THAT(results, testing::ElementsAre("show", "accept", "show", "decline", "show", "close"));
}

TEST_F(CoreScreensPlaytest, TheCountdownTakesItsLengthFromTheRemoteConfiguration) {
    // Set before the first Run, so that the game starts with this length.
    remote["exqiv_core_interstitial_ads_notice_show_time"] = 8.0;
    Run("settle");
    ExQiv::UI::Timer::Instance().StartCountdown(true);
    Run("wait 8");
    // Still busy after the configured 8 seconds and free by 10, which leaves room for the
    // countdown to finish.
    EXPECT_TRUE(ExQiv::UI::Timer::Instance().IsBusy());
    Run("wait 2");
    EXPECT_FALSE(ExQiv::UI::Timer::Instance().IsBusy());
}

TEST_F(CoreScreensPlaytest, ScreensKeepAboveTheBannerAlsoWhenTheWindowIsResized) {
    const auto expectFloor = [](float bannerHeight) {
        const Engine::Area undo = Finger::FindWidget("undo").value().area;
        // The button may stand up to a quarter of its height above the floor, but the next check
        // forbids it to touch the floor. The popup has to start exactly there.
        EXPECT_NEAR(undo.min.y, BottomInset + bannerHeight, undo.Size().y / 4);
        EXPECT_GT(undo.min.y, BottomInset + bannerHeight);
        EXPECT_NEAR(Question().Rect().ScreenArea().min.y, BottomInset + bannerHeight, 0.01f);
    };
    Run("settle");
    Game().session.WaitUntil(Banner::IsShowed, 10, "no banner came");
    Run("wait 0.1");
    const float height = Banner::GetHeightInPixels();
    // A banner without height would make the comparisons below hold trivially.
    ASSERT_GT(height, 0);
    expectFloor(height);

    Game().session.Host().SetScreenSize({1080, 1920});
    Run("wait 0.1");
    // The window doubles in both directions, and the banner must grow at least as much. The inset
    // stays at 24 pixels, so the floor is not simply doubled.
    EXPECT_GE(Banner::GetHeightInPixels(), 2 * height);
    expectFloor(Banner::GetHeightInPixels());

    // No frame runs between hiding and checking, so the screens must take back the space at once.
    Banner::Hide();
    expectFloor(0);
}

} // namespace
