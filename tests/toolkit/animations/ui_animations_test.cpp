/*
 * Drives widget animations with time and touches and checks the scale, tilt or position they
 * leave. The fixture puts one widget of 200 by 200 in the middle of a canvas, and each test adds
 * its behaviour to it. Most tests break in on an animation and expect the widget to reach its
 * proper state all the same.
 */
#include "support/ui_test.hpp"
#include "toolkit/animations/loop_rotation_animation.hpp"
#include "toolkit/animations/ui_loop_animation.hpp"
#include "toolkit/kit/buttons.hpp"

namespace {

using namespace LumoGames::UI;

class UiAnimations : public UiTest {
protected:
    float Scale() const { return object.LocalScale().x; }

    // Has to stay first, as the two members after it are made from it.
    RectTransform& rect =
        AddRect(Kit::MakeCanvas("canvas", 0).Object(), "widget").At(Anchor::Center, {0, 0}, {200, 200});
    GameObject& object = rect;
    Vec2 center = rect.ScreenPosition();
};

TEST_F(UiAnimations, APressInterruptsThePulseWhichResumesWithoutItsDelay) {
    // A scale other than 1 shows that a press multiplies the widget's own scale: 2 * 0.85 = 1.7.
    object.SetLocalScale(Vec3(2));
    Kit::MakePressable(rect);
    object.Add<UiLoopAnimation>();
    Wait(0.9f);
    EXPECT_EQ(Scale(), 2);
    Wait(0.5f);
    EXPECT_GT(Scale(), 2.1f);

    Press(center);
    Wait(1);
    EXPECT_FLOAT_EQ(Scale(), 1.7f);
    Release(center);
    // Shorter than the 0.9 seconds in which nothing moved at first, so the pulse has skipped its
    // delay.
    Wait(0.7f);
    EXPECT_GT(Scale(), 2.1f);
}

TEST_F(UiAnimations, AButtonThatIsHiddenUnderTheFingerComesBackWhole) {
    Kit::MakePressable(rect);
    Press(center);
    object.SetActive(false);
    Release(center);
    Wait(1);
    EXPECT_EQ(Scale(), 1);
}

TEST_F(UiAnimations, ATapOnTheRimCountsThoughTheButtonShrinksAwayFromIt) {
    int clicks = 0;
    Kit::MakePressable(rect).Clicked.Subscribe(rect, [&] { ++clicks; });
    // Just inside the corner; at 0.85 of its size the button draws back 15 units on each side and
    // no longer covers this point.
    const Vec2 rim = rect.ScreenArea().min + 1.0f;
    Press(rim);
    Wait(0.2f);
    Release(rim);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiAnimations, RockingGoesThereAndBackAndStopsUpright) {
    const auto tilt = [&] { return Engine::EulerAngles(object.LocalRotation()).z; };
    object.Add<LoopRotationAnimation>(RotationSettings{
        .to = {0, 0, 20}, .ease = Ease::Linear, .duration = 1, .loopDelay = 0.5f, .initialDelay = 1});
    Wait(2.5f);
    EXPECT_NEAR(tilt(), 20, 0.1f);
    // Half a second of rest and half of the linear one-second way back bring 20 degrees down to
    // 10.
    Wait(1);
    EXPECT_NEAR(tilt(), 10, 1);
    object.SetActive(false);
    Wait(0.2f);
    EXPECT_EQ(tilt(), 0);
}

TEST_F(UiAnimations, ASwitchThatIsFlippedTwiceEndsWhereItBegan) {
    const Engine::Toggle& toggle = Kit::MakeSwitch(rect, true);
    const auto& track = object.Child(0).Get<Engine::Image>();
    const RectTransform& knob = track.Object().Child(0).Rect();
    // The switch begins on, so two taps must bring the knob back to exactly this place.
    const float onX = knob.X();
    EXPECT_GT(onX, 0);

    Tap(toggle);
    Wait(0.1f);
    EXPECT_LT(knob.X(), onX);
    Tap(toggle);
    Wait(0.5f);
    EXPECT_EQ(knob.X(), onX);
    EXPECT_EQ(track.GetColor(), Kit::Palette().leaf);
}

} // namespace
