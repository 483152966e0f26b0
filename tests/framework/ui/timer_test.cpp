/*
 * Follows a countdown timer from its slide into view, through the filling of its image, to its
 * completion callback. The fixture holds the timer and a callback that counts its calls, and Part
 * finds the timer's images by name. The tests let time pass with Wait and then compare position,
 * fill and count.
 */
#include "support/app_test.hpp"
#include "framework/ui/timer.hpp"
#include "engine/core/time.hpp"

namespace {

class TimerTest : public AppTest {
protected:
    // The name must be that of an image under the timer, because the search result is used
    // directly.
    Engine::Image& Part(const std::string& name) const {
        const auto images = timer.Object().FindAllInChildren<Engine::Image>(true);
        return **std::ranges::find(images, name, [](const auto* image) { return image->Object().Name(); });
    }

    ExQiv::UI::Timer& timer = ExQiv::UI::MakeTimer(GameObject::Create("screen"));
    int completions = 0;
    const Action complete = [this] { ++completions; };
};

TEST_F(TimerTest, SlidesInFillsEvenlyAndLeaves) {
    timer.SetDefaultCountdown(10);
    const RoutineHandle count = timer.StartCountdown(false, complete);
    EXPECT_LE(timer.Rect().ScreenArea().max.x, 0);
    Wait(3);
    EXPECT_NEAR(timer.Rect().ScreenArea().min.x, 0, 0.01f);

    const float fill = Part("fill").FillAmount();
    EXPECT_FALSE(timer.StartCountdown(1.0f, false, complete));
    EXPECT_EQ(completions, 1) << "a busy timer answers at once";
    Wait(5);
    // Five of the ten seconds fill half of the image, so the refused call changed neither the pace
    // nor the length.
    EXPECT_NEAR(Part("fill").FillAmount() - fill, 0.5f, 0.01f);

    Wait(4);
    EXPECT_EQ(completions, 2);
    EXPECT_FALSE(timer.IsBusy() || count.IsRunning());
}

TEST_F(TimerTest, OnlyARealtimeCountRunsWhileTheGameStandsStill) {
    Engine::Time::SetScale(0);
    timer.StartCountdown(0.0f, true, complete);
    Wait(2);
    EXPECT_EQ(completions, 1);
    timer.StartCountdown(0.0f, false, complete);
    Wait(2);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Part("fill").FillAmount(), 0);
}

TEST_F(TimerTest, ACancelledCountLeavesNothingToTheNext) {
    EXPECT_FALSE(timer.CancelCountdown(false));
    timer.StartCountdown(3.0f, false, complete);
    Wait(1);
    timer.CancelCountdown(false);
    Wait(1);
    ASSERT_FALSE(timer.IsBusy());

    // The cancelled count had about two seconds left, so the waits below run past the moment when
    // it would have called back.
    timer.StartCountdown(Engine::Sprite(), false, 100, false);
    Wait(0.2f);
    EXPECT_EQ(Part("icon").Object().LocalScale(), Vec3(1));
    EXPECT_EQ(Part("fill").FillAmount(), 0);
    Wait(4);
    EXPECT_EQ(completions, 0);
}

} // namespace
