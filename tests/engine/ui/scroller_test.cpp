/*
 * Swipes and scrolls a looping list of three items and checks where it settles. The scroller
 * reports through two events, which the fixture copies into position and selected. Position is
 * unbounded and keeps counting across the seam, while the selected index wraps into the item
 * count.
 */
#include "support/ui_test.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/scroller.hpp"

namespace {

class ScrollerTest : public UiTest {
protected:
    ScrollerTest() {
        view.Add<Engine::Canvas>();
        view.Add<Engine::TouchArea>();
        scroller.SetTotalCount(3);
        scroller.ValueChanged.Subscribe(view, [this](float value) { position = value; });
        scroller.SelectionChanged.Subscribe(view, [this](int index) { selected = index; });
    }

    /// By a fraction of the view's width, to the right.
    void Swipe(float distance, int restFrames) {
        const Engine::Area area = view.Rect().ScreenArea();
        const Vec2 way(distance * area.Size().x, 0);
        Press(area.Center() - way / 2.0f);
        Move(area.Center());
        Move(area.Center() + way / 2.0f);
        // Resting before the release takes the speed out of the swipe, so 30 frames test snapping
        // and 0 frames test flinging.
        Step(restFrames);
        Release(area.Center() + way / 2.0f);
        Wait(1);
    }

    GameObject& view = GameObject::Create("view");
    Engine::Scroller& scroller = view.Add<Engine::Scroller>();
    float position = 0;
    int selected = -1;
};

TEST_F(ScrollerTest, SnapsToTheNearestItemOrFlingsToTheNext) {
    struct Case {
        float distance;
        int restFrames;
        float position;
        int selected;
    };
    // Each case starts where the last one ended. From 0 a fling right gives −1, which is item 2 of
    // three; dragging left by 0.7 then reaches −0.3, which snaps to 0.
    for (const Case& swipe :
         {Case{-0.2f, 30, 0, 0}, Case{0.2f, 0, -1, 2}, Case{-0.7f, 30, 0, 0}, Case{-0.2f, 0, 1, 1}}) {
        Swipe(swipe.distance, swipe.restFrames);
        EXPECT_EQ(position, swipe.position);
        EXPECT_EQ(selected, swipe.selected);
    }
    scroller.SetTotalCount(1);
    Swipe(-0.7f, 0);
    EXPECT_EQ(position, 1);
}

TEST_F(ScrollerTest, KeepsItsDirectionAcrossTheSeamWhenHurried) {
    // The calls come one frame apart, so each must count from the previous target: 1, 2, 3 (index
    // 0), 4 (index 1). Taking the shortest way from the barely moved position would turn back.
    for (const int index : {1, 2, 0, 1}) {
        scroller.ScrollTo(index, 0.35f, Ease::OutCubic);
        Step();
    }
    Wait(1);
    EXPECT_EQ(position, 4);
}

} // namespace
