/*
 * Runs a pulse and a shake on one rect and checks that they keep apart: the pulse swings the scale
 * on and on, while the shake moves the position and puts it back exactly.
 */
#include "support/app_test.hpp"
#include "toolkit/animations/pulse_animation.hpp"
#include "toolkit/animations/shake_animation.hpp"
#include "engine/ui/rect_transform.hpp"

namespace {

using PulseAndShakeTest = AppTest;

TEST_F(PulseAndShakeTest, APulseSwingsOnAndAShakeEndsWhereItBegan) {
    RectTransform& rect =
        AddRect(GameObject::Create("parent"), "thing").At(Anchor::Center, {10, 20}, {50, 50});
    rect.Add<Animations::PulseAnimation>(Animations::PulseSettings{.startOnAwake = true});
    auto& shake = rect.Add<Animations::ShakeAnimation>(Animations::ShakeSettings{.startOnAwake = true});
    Wait(0.1f);
    EXPECT_GT(glm::distance(rect.AnchoredPosition(), Vec2(10, 20)), 1);

    // Restarted in mid-shake, it must still return to {10, 20} and not to the displaced point.
    shake.StartAnimation();
    Wait(0.4f);
    EXPECT_EQ(rect.AnchoredPosition(), Vec2(10, 20));
    EXPECT_NEAR(rect.Object().LocalScale().x, 0.8f, 0.01f);
    Wait(1.5f);
    EXPECT_NEAR(rect.Object().LocalScale().x, 1, 0.01f);
}

} // namespace
