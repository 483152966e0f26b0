/*
 * Drives a sample scene of popups with keys and taps, and checks which popups show, in what order
 * they report and that nothing is left behind. Type gives each key a frame and then time for the
 * animations. The manager's events and the popups' own messages gather in one log, which Reports
 * filters and empties, so that each call covers a new stretch. Shown reads the manager's children,
 * whose order is the order on screen.
 */
#include "support/ui_test.hpp"
#include "toolkit/extensions/input_helper.hpp"
#include "toolkit/popups/animation/fade_animation_strategy.hpp"
#include "toolkit/popups/animation/instant_popup_animation.hpp"
#include "toolkit/popups/animation/subtle_animation_strategy.hpp"
#include "toolkit/popups/samples/sample_popups.hpp"
#include "toolkit/popups/samples/sample_ui_controller.hpp"
#include "engine/ui/canvas_group.hpp"

#include <random>

namespace {

using namespace LumoGames::PopupSystem::Scripts;
using namespace LumoGames::PopupSystem::Examples;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

// Near the corner of the screen, on the dimmer and not on the popup.
constexpr Vec2 BesideThePopup{20, 20};

class PopupsTest : public UiTest {
protected:
    PopupsTest() {
        // Makes a listener that holds a copy of its event text, because it outlives this call. The
        // name in brackets gives its lines the form that Reports looks for.
        const auto note = [this](std::string event) {
            return [this, event](const std::type_info& type) {
                log.push_back("[" + Engine::ShortTypeName(type) + "] " + event);
            };
        };
        manager.OnOpening.Subscribe(manager, note("opening"));
        manager.OnClosing.Subscribe(manager, note("closing"));
    }

    /// One key a frame, and then time for all to come to rest.
    void Type(std::string_view keys, float seconds = 1.2f) {
        for (const char key : keys) {
            Engine::Input::PostKey({key});
            Step();
        }
        Wait(seconds);
    }

    /// What the popups and their manager have reported since the last call.
    std::vector<std::string> Reports() {
        // Lines that do not begin with a bracket come from elsewhere and are dropped for good.
        std::erase_if(log, [](const std::string& line) { return !line.starts_with('['); });
        return std::exchange(log, {});
    }

    static std::string Managed(const std::string& event, const std::string& popup) {
        return "[SampleUiController] => PopupManager_" + event + ": LumoGames.PopupSystem.Examples." + popup;
    }

    /// From the back to the front.
    std::vector<std::string> Shown() const {
        std::vector<std::string> names;
        for (const GameObject* child : manager.Object().Children()) {
            // A hidden popup stays a child of the manager, so being a child is not enough.
            if (child->IsActive()) {
                names.push_back(child->Name());
            }
        }
        return names;
    }

    // In this scene Q opens and W closes the options popup, E and R do so for the pause popup, and
    // T and Y for the win popup.
    PopupManager& manager = MakeSampleScene();
};

TEST_F(PopupsTest, OpensOnceAndClosesOnceInOrder) {
    // The second Q comes a frame after the first, while the popup is still opening, and must not
    // open another.
    Type("QQ");
    EXPECT_TRUE(WasLogged("_activePopupStack.Any<T>() True"));
    EXPECT_THAT(Reports(),
                ElementsAre("[SampleOptionsPopup] opening", "[SampleOptionsPopup] => OnOpenBegan",
                            "[SampleOptionsPopup] => OnOpened", Managed("OnOpened", "SampleOptionsPopup")));
    // In brackets, so that Reports keeps it and its place in the order can be checked.
    manager.Get<SampleOptionsPopup>().CloseListener(manager, [this] { log.push_back("[listener]"); });

    // R finds no pause popup and the second W finds the options popup already closing; neither
    // leaves a report.
    Type("RWW");
    EXPECT_THAT(Reports(), ElementsAre("[SampleOptionsPopup] closing", "[SampleOptionsPopup] => OnCloseBegan",
                                       Managed("OnClosed", "SampleOptionsPopup"), "[listener]",
                                       "[SampleOptionsPopup] => OnClosed"));
    EXPECT_EQ(manager.Object().ChildCount(), 0);
    EXPECT_FALSE(manager.CurrentPopup());
    EXPECT_THROW(manager.Get<SampleOptionsPopup>(), std::logic_error);
}

TEST_F(PopupsTest, AHiddenPopupComesBackWithoutHooks) {
    // The options popup hides a pause popup that is already open, while the opposite order, used
    // in the next test, leaves both showing.
    Type("EQ");
    EXPECT_THAT(Shown(), ElementsAre("dimmer", "SampleOptionsPopup"));
    Reports();
    Type("W");
    EXPECT_THAT(Shown(), ElementsAre("dimmer", "SamplePausePopup"));
    // The pause popup is back on screen, yet only the options popup has reported, so no opening
    // hook ran again.
    EXPECT_THAT(Reports(), testing::Each(testing::HasSubstr("SampleOptionsPopup")));
    EXPECT_THAT(TappableNames(), testing::Contains("close"));
    EXPECT_EQ(manager.CurrentPopup().Get(), &manager.Get<SamplePausePopup>());
}

TEST_F(PopupsTest, ClosesWhatIsUnderneathAndHoldsBackWhatRanksLower) {
    Type("QE");
    EXPECT_THAT(Shown(), ElementsAre("dimmer", "SampleOptionsPopup", "dimmer", "SamplePausePopup"));
    // No time to rest: both popups underneath have to be closed within the frame of the key.
    Type("T", 0);
    EXPECT_THAT(Reports(), IsSupersetOf({Managed("OnClosed", "SamplePausePopup"),
                                         Managed("OnClosed", "SampleOptionsPopup")}));
    // The win popup ranks higher, so both requests wait. They are not lost, and come in below one
    // at a time in the order they were made.
    Type("EQ");
    EXPECT_THAT(Shown(), ElementsAre("dimmer", "SampleWinPopup"));

    Type("Y", 1.5f);
    EXPECT_THAT(Shown(), ElementsAre("dimmer", "SamplePausePopup"));
    EXPECT_TRUE(WasLogged(Managed("OnOpened", "SamplePausePopup")));
    Type("R", 1.5f);
    EXPECT_THAT(Shown(), ElementsAre("dimmer", "SampleOptionsPopup"));
}

TEST_F(PopupsTest, ATapBesideItClosesOnlyAClosablePopupAndNeverReachesTheGame) {
    Type("QE");
    // The pause popup is on top and stays open after a tap beside it. The tap still counts as one
    // on the UI, which keeps it from the game.
    Tap(BesideThePopup);
    EXPECT_TRUE(InputHelper::IsPointerOverUIElement());
    Wait(1);
    // Its first button closes it and uncovers the options popup, which does close by a tap beside
    // it.
    Tap(*manager.Get<SamplePausePopup>().Object().FindAllInChildren<Engine::Button>().front());
    Wait(1);
    EXPECT_THAT(Shown(), ElementsAre("dimmer", "SampleOptionsPopup"));
    Tap(BesideThePopup);
    Wait(1);
    EXPECT_THAT(Shown(), IsEmpty());
}

TEST_F(PopupsTest, OverlappingAnimationsLeaveTheRightPopups) {
    // W comes one frame after Q, so early that the popup goes without its opening hook.
    Type("QW");
    EXPECT_EQ(manager.Object().ChildCount(), 0);
    EXPECT_FALSE(WasLogged("OnOpenBegan"));

    Type("Q");
    // The pause popup opens while the options popup is still on its way out.
    Type("WE");
    EXPECT_THAT(Shown(), ElementsAre("dimmer", "SamplePausePopup"));
    EXPECT_EQ(manager.CurrentPopup().Get(), &manager.Get<SamplePausePopup>());

    Type("RT");
    EXPECT_THAT(Shown(), ElementsAre("dimmer", "SampleWinPopup"));
    // Closing with true takes effect at once, and no frame passes before the check.
    manager.Get<SampleWinPopup>().Close(true);
    EXPECT_EQ(manager.Object().ChildCount(), 0);
}

TEST_F(PopupsTest, AnyRunOfKeysCanBeWoundUp) {
    // The seed is constant and the generator's sequence is laid down by the standard, so a failing
    // round can be repeated.
    std::minstd_rand random(7);
    for (int round = 0; round < 30; ++round) {
        for (int press = 0; press < 12; ++press) {
            // The pauses run from 0 to 0.35 seconds, so that keys also fall into the midst of
            // animations.
            Type(std::string(1, "QWERTY"[random() % 6]), 0.05f * float(random() % 8));
        }
        Wait(1.2f);
        // There are three kinds of popup, so three closings must do. The current one is asked for
        // anew each time, since a popup that was held back may come in after a closing.
        for (int popup = 0; popup < 3 && manager.CurrentPopup(); ++popup) {
            // It must take touches again as well as be there.
            ASSERT_THAT(TappableNames(), testing::Contains("close")) << "round " << round;
            manager.CurrentPopup()->Close(false);
            Wait(1.3f);
        }
        ASSERT_EQ(manager.Object().ChildCount(), 0) << "round " << round;
    }
}

TEST_F(PopupsTest, EveryStrategyEndsAtRest) {
    using namespace AnimationStrategy;
    const Popup::Strategy strategies[] = {std::make_shared<FadeAnimationStrategy>(0.2f, 0.1f, 0.3f),
                                          std::make_shared<SubtleAnimationStrategy>(0.2f, 0.1f, 0.8f),
                                          std::make_shared<InstantPopupAnimation>()};
    for (const Popup::Strategy& strategy : strategies) {
        // One frame is enough for Get to find the popup, and the strategy is changed before the
        // opening has had time to finish.
        Type("E", 0);
        Popup& popup = manager.Get<SamplePausePopup>();
        popup.SetAnimationStrategy(strategy);
        Wait(1);
        EXPECT_TRUE(popup.CanvasGroup().IsInteractable());
        EXPECT_EQ(popup.CanvasGroup().Alpha(), 1);
        EXPECT_EQ(popup.Object().LocalScale(), Vec3(1));
        EXPECT_NEAR(popup.Rect().Y(), 0, 1e-3f);
        // The closing runs under the same strategy and must leave nothing on screen for the next
        // one.
        Type("R");
        EXPECT_THAT(Shown(), IsEmpty());
    }
}

} // namespace
