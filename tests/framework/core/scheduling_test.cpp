/*
 * Checks when deferred work runs, what cancels it and how long shared objects live. Each action
 * made by Note adds its letter to ran, so that one string records both which actions ran and in
 * what order. Nothing deferred runs until Step advances a frame.
 */
#include "support/app_test.hpp"
#include "framework/core/coroutines_owner.hpp"
#include "framework/core/delayed_action.hpp"
#include "framework/core/dont_destroy_on_load.hpp"
#include "framework/core/main_thread_dispatcher.hpp"
#include "framework/core/mono_singleton.hpp"
#include "framework/core/singleton.hpp"
#include "engine/core/time.hpp"

namespace {

using namespace ExQiv::Core;

class SchedulingTest : public AppTest {
protected:
    Action Note(char letter) {
        return [this, letter] { ran += letter; };
    }

    std::string ran;
};

TEST_F(SchedulingTest, DelayedActionsRunWhenTheirTimeHasCome) {
    bool holds = true;
    // With game time stopped, frame counts still advance but seconds don't.
    Engine::Time::SetScale(0);
    // A negative count is accepted and runs on the next frame.
    DelayedAction::ByFrames(-3, Note('0'));
    DelayedAction::ByFrames(2, Note('2'));
    DelayedAction::BySeconds(0.01f, Note('s'));
    DelayedAction::While([&] { return holds; }, Note('w'));
    Step();
    EXPECT_EQ(ran, "0");
    Step();
    EXPECT_EQ(ran, "02");

    holds = false;
    Engine::Time::SetScale(1);
    // One frame is enough for the 0.01 seconds now that time runs, and the condition has turned
    // false.
    Step();
    EXPECT_EQ(ran, "02sw");
}

TEST_F(SchedulingTest, DelayedActionsEndWithTheirOwner) {
    Engine::Scope attempt;
    DelayedAction::ByFrame(attempt, Note('a'));
    // Renewing cancels 'a' but leaves the scope usable, so 'b' still runs.
    attempt.Renew();
    DelayedAction::ByFrame(attempt, Note('b'));
    DelayedAction::ByFrame(attempt, Note('c')).Stop();
    DelayedAction::ByFrame(Note('d'));
    // Actions without an owner belong to this shared object, so 'd' goes with it. The next call
    // gets a new instance, and 'e' runs.
    CoroutinesOwner::Instance().Object().Destroy();
    DelayedAction::ByFrame(Note('e'));
    Step();
    EXPECT_EQ(ran, "be");
}

TEST_F(SchedulingTest, TheDispatcherDrainsItsQueueUntilACallbackThrows) {
    GameObject::Create("dispatcher").Add<MainThreadDispatcher>();
    MainThreadDispatcher::AppendCallback(nullptr);
    // Joining first makes sure that 'a' is queued ahead of the callback below.
    std::thread([&] { MainThreadDispatcher::AppendCallback(Note('a')); }).join();
    MainThreadDispatcher::AppendCallback([&] {
        // Callbacks added while the queue is draining run in the same frame. The exception ends
        // that drain after 'b', and 'c' stays queued for the next step.
        MainThreadDispatcher::AppendCallback(Note('b'));
        MainThreadDispatcher::AppendCallback([] { throw std::runtime_error("expected by the test"); });
        MainThreadDispatcher::AppendCallback(Note('c'));
    });
    // Set before the step, so that the one exception thrown there is not counted as a failure.
    expectedExceptions = 1;
    Step();
    EXPECT_EQ(ran, "ab");
    Step();
    EXPECT_EQ(ran, "abc");
}

TEST_F(SchedulingTest, TheOneComponentIsFoundInactiveAndSeveralAreAnError) {
    CoroutinesOwner& inactive = GameObject::Create("first").Add<CoroutinesOwner>();
    inactive.Object().SetActive(false);
    // An inactive component must be found; otherwise a second one would be created beside it.
    EXPECT_EQ(&CoroutinesOwner::Instance(), &inactive);

    inactive.Remove();
    GameObject::Create("second").Add<CoroutinesOwner>();
    GameObject::Create("third").Add<CoroutinesOwner>();
    EXPECT_THAT(CoroutinesOwner::Instance,
                testing::ThrowsMessage<std::logic_error>(testing::StrEq(
                    "There is more than one component of type ExQiv.Core.CoroutinesOwner in scenes.")));
}

TEST_F(SchedulingTest, ASingletonKeepsItsFirstArguments) {
    EXPECT_EQ(Singleton<std::string>::InstanceWithConstructorArguments(3, 'x'), "xxx");
    // The instance is shared by type, whatever the argument types: these arguments are ignored
    // because "xxx" already exists.
    EXPECT_EQ(Singleton<std::string>::InstanceWithConstructorArguments("later"), "xxx");
}

TEST_F(SchedulingTest, ALastingChildLeavesItsParentAndOutlivesTheScene) {
    // The reference turns false if the object is destroyed, which lets the test check survival
    // before using the child.
    const Ref<GameObject> child = GameObject::Create("parent").AddChild("child");
    child->Add<DontDestroyOnLoad>(true, Note('m'));
    Engine::Scene::Current().Register("next", [] {});
    Engine::Scene::Current().Load("next");
    Step();
    ASSERT_TRUE(child);
    // The component removes itself once it has moved the child out of its parent.
    EXPECT_TRUE(child->Components().empty());
    EXPECT_EQ(ran, "m");
}

} // namespace
