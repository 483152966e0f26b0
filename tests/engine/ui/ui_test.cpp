/*
 * Checks layout and touch handling on a root canvas by comparing screen areas and by playing
 * finger movements. Buttons made by the fixture append their names to clicks, so a test reads both
 * which button answered and how often. Layout is written in reference units and checked in screen
 * pixels; at the starting screen size one unit is half a pixel.
 */
#include "support/ui_test.hpp"

#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/panel_manager.hpp"

namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

void ExpectArea(const Area& actual, const Area& expected) {
    // The two corner errors are added together, so both corners share one tolerance of 0.01
    // pixels.
    EXPECT_LT(glm::distance(actual.min, expected.min) + glm::distance(actual.max, expected.max), 0.01f)
        << actual.min.x << ", " << actual.min.y << " to " << actual.max.x << ", " << actual.max.y;
}

class Ui : public UiTest {
protected:
    static constexpr Vec2 Middle{270, 480};

    Button& MakeButton(GameObject& parent, const std::string& name, Vec2 position = {0, 0}) {
        auto& button = AddRect(parent, name).At(Anchor::Center, position, {200, 200}).Add<Button>();
        // The name is captured by value because the handler outlives this call.
        button.Clicked.Subscribe(button, [this, name] { clicks.push_back(name); });
        return button;
    }

    // Must stay declared before root, whose initializer reads it.
    Canvas& canvas = GameObject::Create("canvas").Add<Canvas>(0);
    GameObject& root = canvas.Object();
    std::vector<std::string> clicks;
};

TEST_F(Ui, TheReferenceScreenStaysWhollyVisibleWhenTheWindowChanges) {
    const RectTransform& reference = AddRect(root, "reference").At(Anchor::Center, {0, 0}, ReferenceScreen);
    const RectTransform& corner = AddRect(root, "corner").At(Anchor::TopRight, {-100, -100}, {200, 200});
    ExpectArea(reference.ScreenArea(), {{0, 0}, {540, 960}});

    // The smaller of the two ratios sets the scale. The width still gives 0.5, so the extra 300
    // pixels of height are split into 150 below and 150 above, while the corner stays on the
    // window's edge.
    host.SetScreenSize({540, 1260});
    ExpectArea(reference.ScreenArea(), {{0, 150}, {540, 1110}});
    ExpectArea(corner.ScreenArea(), {{440, 1160}, {540, 1260}});

    // Now the height limits the scale to 1, and the spare 360 pixels of width leave 180 on each
    // side.
    host.SetScreenSize({1440, 1920});
    ExpectArea(reference.ScreenArea(), {{180, 0}, {1260, 1920}});
}

TEST_F(Ui, ScaleAndRotationActAroundThePivotAndCarryTheChildren) {
    RectTransform& arm = AddRect(root, "arm").At(Anchor::Center, {0, 0}, {400, 100}).SetPivot(Anchor::Left);
    RectTransform& inside =
        AddRect(arm.Object().AddChild("plain"), "inside").Stretch({.left = 300, .top = 50});
    arm.Object().SetLocalScale(Vec3(2));
    arm.Object().SetLocalRotation(Euler({0, 0, 90}));
    // From the arm's pivot, the inner rectangle spans 300 to 400 along and −50 to 0 across.
    // Doubling and the half-pixel unit cancel out, and the quarter turn maps (x, y) to (−y, x),
    // giving 0 to 50 across and 300 to 400 up.
    ExpectArea(inside.ScreenArea(), {Middle + Vec2(0, 300), Middle + Vec2(50, 400)});

    inside.SetScreenPosition({100, 200});
    ExpectArea(inside.ScreenArea(), {{75, 150}, {125, 250}});
}

TEST_F(Ui, AClickNeedsPressAndReleaseOnTheSameButton) {
    Button& left = MakeButton(root, "left", {-300, 0});
    MakeButton(root, "middle");
    // The left button's centre is 150 pixels from the middle and each button is 100 pixels wide,
    // so the two don't overlap.
    Press(left.Rect().ScreenPosition());
    Release(Middle);
    EXPECT_THAT(clicks, IsEmpty());

    Press(Middle);
    // 40 pixels from the centre is still inside the button, whose half width is 50, so the click
    // counts.
    Move(Middle + Vec2(40, 0));
    Release(Middle + Vec2(40, 0));
    EXPECT_THAT(clicks, ElementsAre("middle"));

    Press(left.Rect().ScreenPosition());
    // The pressed button is gone by the release, and the button now under the finger must not
    // inherit the press.
    left.Object().Destroy();
    Release(Middle);
    EXPECT_THAT(clicks, ElementsAre("middle"));
}

TEST_F(Ui, WhatIsListedAsTappableIsWhatATapReaches) {
    struct Case {
        std::string change;
        std::function<void(Button&, GameObject&)> apply;
        std::vector<std::string> reached;
    };
    // Each case changes the front button or its holder. A locked button or group still takes the
    // touch, so nothing is reached, whereas one that is hidden, scaled to zero or open to raycasts
    // lets it through to the back. An image on top takes no touches, but a touch area does.
    const Case cases[] = {
        {"none", [](Button&, GameObject&) {}, {"front"}},
        {"inactive", [](Button&, GameObject& holder) { holder.SetActive(false); }, {"back"}},
        {"locked", [](Button& front, GameObject&) { front.SetInteractable(false); }, {}},
        {"locked group",
         [](Button&, GameObject& holder) { holder.Add<CanvasGroup>().SetInteractable(false); },
         {}},
        {"open group",
         [](Button&, GameObject& holder) { holder.Add<CanvasGroup>().SetBlocksRaycasts(false); },
         {"back"}},
        {"lower canvas", [](Button&, GameObject& holder) { holder.Add<Canvas>(-1); }, {"back"}},
        {"disabled canvas",
         [](Button&, GameObject& holder) { holder.Add<Canvas>().SetEnabled(false); },
         {"back"}},
        {"scaled away", [](Button&, GameObject& holder) { holder.SetLocalScale(Vec3(0)); }, {"back"}},
        {"decorated", [](Button&, GameObject& holder) { AddRect(holder, "glow").Add<Image>(); }, {"front"}},
        {"covered", [](Button&, GameObject& holder) { AddRect(holder, "cover").Add<TouchArea>(); }, {}},
    };
    MakeButton(root, "back");
    for (const Case& each : cases) {
        SCOPED_TRACE(each.change);
        GameObject& holder = AddRect(root, "holder");
        each.apply(MakeButton(holder, "front"), holder);
        Tap(Middle);
        // Taking the clicks also empties the list for the next case. The tap and the listing are
        // held to the same expectation so that the two can't drift apart.
        EXPECT_EQ(std::exchange(clicks, {}), each.reached);
        EXPECT_EQ(TappableNames(), each.reached);
        // A holder left behind would lie over the back button in the following cases.
        holder.Destroy();
    }
}

TEST_F(Ui, ADragTakesTheFingerFromTheButtonUnderIt) {
    struct Dragged final : Component, IDragHandler {
        void OnBeginDrag(const PointerEventData&) override { calls += "begin "; }
        void OnDrag(const PointerEventData& data) override { calls += fmt::format("{} ", data.delta.x); }
        void OnEndDrag(const PointerEventData&) override { calls += "end"; }
        std::string calls;
    };
    auto& list = AddRect(root, "list").Add<Dragged>();
    MakeButton(list.Object(), "item");

    Press(Middle);
    // Three pixels are too few to start a drag, so this press still ends as a click.
    Move(Middle + Vec2(3, 0));
    Release(Middle + Vec2(3, 0));
    Press(Middle);
    Move(Middle + Vec2(30, 0));
    Move(Middle);
    Release(Middle);
    EXPECT_THAT(clicks, ElementsAre("item"));
    // The first drag event carries the whole 30 pixels, including the part that was needed to
    // recognise the drag. The item has no second click because the drag took the finger over.
    EXPECT_EQ(list.calls, "begin 30 -30 end");
}

TEST_F(Ui, APanelClosesOnlyTheOthersOfItsGroup) {
    struct Counting final : Panel {
        using Panel::Panel;
        void OnInit() override { ++inits; }
        int inits = 0;
    };
    auto& manager = root.Add<PanelManager>();
    auto& first = AddRect(root, "first").Add<Panel>(manager, PanelOptions{.group = "top"});
    auto& loner = AddRect(root, "loner").Add<Panel>(manager);
    auto& second = AddRect(root, "second").Add<Counting>(manager, PanelOptions{.group = "top"});
    first.Open();
    loner.Open();
    EXPECT_FALSE(second.IsOpen());

    manager.Open<Counting>();
    manager.OnLevelStart();
    // The second panel closes the first because both are in the group "top"; the loner has no
    // group and stays open.
    EXPECT_TRUE(second.IsOpen() && loner.IsOpen() && !first.IsOpen());
    // Opening the panel and starting the level must not initialise it twice.
    EXPECT_EQ(second.inits, 1);
}

} // namespace
