/*
 * Feeds two fingers into a PointerTracker and checks which one the pointer follows, without and
 * with multi-touch.
 */
#include "support/app_test.hpp"
#include "engine/host/pointer_tracker.hpp"

using namespace Engine;

namespace {

using PointerTrackerTest = AppTest;

TEST_F(PointerTrackerTest, ASecondFingerNeverMovesThePointerAndTakesOverOnlyWithMultiTouch) {
    for (const bool multiTouch : {false, true}) {
        PointerTracker tracker;
        tracker.SetMultiTouchEnabled(multiTouch);
        tracker.Press(1, {10, 10});
        tracker.Press(2, {50, 50});
        tracker.Move(2, {60, 60});
        Step(3);
        EXPECT_EQ(Input::PointerPosition(), Vec2(10, 10));

        tracker.Release(1, {10, 10});
        Step();
        EXPECT_TRUE(Input::PointerWentUp());
        Step();
        EXPECT_EQ(Input::PointerWentDown(), multiTouch);
        // With multi-touch the second finger takes over where it is now, at 60, not where it
        // landed, at 50. Without it the pointer stays at 10.
        EXPECT_EQ(Input::PointerPosition(), Vec2(multiTouch ? 60 : 10));

        tracker.ReleaseAll();
        Step();
        EXPECT_FALSE(Input::IsPointerHeld());
    }
}

} // namespace
