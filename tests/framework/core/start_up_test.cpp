/*
 * Runs the framework's start and checks what it leaves behind: events, saved data, play time and
 * the focus reason. The first test builds its own initializer from small coroutine steps of known
 * length, so that the outcome of each frame can be predicted. The others use the framework that
 * the fixture starts, and restart, pause or quit it to see what is counted and what lasts.
 */
#include "support/failing_disk.hpp"
#include "support/framework_test.hpp"
#include "framework/core/application_focus_tracker.hpp"
#include "framework/core/core_canvas.hpp"
#include "framework/core/initializer.hpp"
#include "framework/core/session_info.hpp"

#include <nlohmann/json.hpp>

namespace {

using namespace ExQiv::Core;
using namespace testing;
using StartUpTest = FrameworkTest;

// With zero frames the loop body is not entered, but its co_await still makes the method a
// coroutine, so such a step ends without waiting.
template <int Frames>
struct WaitingStep : InitializableStep {
    Routine InitializeEnumerator() override {
        for (int i = 0; i < Frames; ++i) {
            co_await NextFrame();
        }
    }
};

struct SlowInitialization final : WaitingStep<3> {};
struct QuickInitialization final : WaitingStep<1> {};
struct ABInitialization final : WaitingStep<0> {};

struct FailingInitialization final : InitializableStep {
    Routine InitializeEnumerator() override {
        // Waiting first makes the exception come out of a resumed coroutine, not out of the call
        // that starts it.
        co_await NextFrame();
        throw std::runtime_error("expected by the test");
    }
};

TEST_F(StartUpTest, StepsAreNumberedAsTheyEndAndPostActionsRunByKind) {
    using std::make_shared;
    // Steps of one group run side by side, and a group waits for the one before it. The slow step
    // takes three frames, the empty group none and the failing step a fourth, hence Step(3) and
    // one more Step below.
    const Initializer::StepGroups groups{
        {"", {make_shared<SlowInitialization>(), make_shared<QuickInitialization>()}},
        {"", {}},
        {"", {make_shared<ABInitialization>(), make_shared<FailingInitialization>()}}};
    auto& canvas = GameObject::Create("canvas").Add<ExQiv::Core::UI::CoreCanvas>();
    auto& initializer = canvas.Object().Add<Initializer>(canvas, groups, false);
    std::vector<float> progress;
    initializer.InitializationStepCompleted.Subscribe(
        *app, [&](auto info) { progress.push_back(info.Progress()); });
    std::vector<std::string> posted;
    // The returned action copies kind, a parameter that is gone by the time it runs. The event
    // count it appends shows when it ran relative to the step events.
    const auto post = [&](std::string kind) {
        return [&, kind] { posted.push_back(kind + std::to_string(Events("technical").size())); };
    };
    initializer.AddOtherPostAction(post("other after "));
    initializer.AddApplicationPostAction(post("application after "));
    initializer.AddAbGroupPostAction(post("group after "));

    initializer.Initialize();
    expectedExceptions = 1;
    Step(3);
    EXPECT_FALSE(initializer.IsInitialized());
    Step();

    EXPECT_TRUE(initializer.IsInitialized());
    // The failing step reports no progress, so the values jump from 0.6 to 1.
    EXPECT_THAT(progress, ElementsAre(0.2f, 0.4f, 0.6f, 1));
    // The kind decides the order, not the registration, which was the reverse. The step events go
    // out after the first two actions and before the last.
    EXPECT_THAT(posted, ElementsAre("group after 0", "application after 0", "other after 3"));
    std::vector<std::string> names;
    for (const Json& event : Events("technical")) {
        names.push_back(event["step_name"]);
    }
    // Numbers follow the order of ending: the quick step comes first though it is listed second.
    EXPECT_THAT(names, ElementsAre("1_quick_initialized", "2_slow_initialized", "3_a_b_initialized"));
}

TEST_F(StartUpTest, OnlyTheFirstSessionDescribesTheMachine) {
    EXPECT_THAT(StartUpEvents("tech_data"), SizeIs(1));
    EXPECT_EQ(StartUpEvents("technical").at(0)["first_start"], 1);

    RestartFramework();
    EXPECT_EQ(SessionInfo::SessionNumber(), 2);
    EXPECT_THAT(StartUpEvents("tech_data"), IsEmpty());
    EXPECT_EQ(StartUpEvents("technical").at(0)["first_start"], 0);
}

TEST_F(StartUpTest, ADamagedBlockABadRemoteValueAndAFullDiskDoNotHoldTheStart) {
    data.Write("save.json", R"({"core.application": {"session_number": "many"}})");
    data.Write("remote.json", R"({"exqiv_core_interstitial_ads_notice_show_time": "soon"})");
    Restart();
    // Installed after both files are in place, so that the start itself meets the full disk.
    FailingDisk::Install();
    StartFramework();
    EXPECT_EQ(SessionInfo::SessionNumber(), 1);
    EXPECT_THAT(data.Read("save.json"), HasSubstr("many"));
}

TEST_F(StartUpTest, EverySecondInTheForegroundCountsOnce) {
    // Start-up may already have added play time, so the checks compare against this value: 10
    // seconds, then 15, without the 500 paused frames.
    const float atStart = SessionInfo::TotalPlayTime();
    Wait(10);
    app->SetPaused(true);
    app->Step(500);
    EXPECT_NEAR(SessionInfo::TotalPlayTime(), atStart + 10, 0.01);

    app->SetPaused(false);
    Wait(5);
    app->Quit();
    const Json saved = Json::parse(data.Read("save.json"));
    EXPECT_NEAR(saved["core.application"]["play_time"].get<float>(), atStart + 15, 0.01);
}

TEST_F(StartUpTest, TheFocusReasonOutlastsTheReturnByAFrame) {
    using ApplicationFocus::ApplicationFocusTracker;
    ApplicationFocusTracker::SetFocusReason("advertisement");
    app->SetFocus(false);
    Step(5);
    app->SetFocus(true);
    // In the frame of the return the reason can still be read; one frame later it is cleared.
    EXPECT_EQ(ApplicationFocusTracker::FocusReason(), "advertisement");
    Step();
    EXPECT_EQ(ApplicationFocusTracker::FocusReason(), "");
}

} // namespace
