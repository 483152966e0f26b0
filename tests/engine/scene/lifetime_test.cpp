/*
 * Checks when components, handles, event handlers, tweens and routines start and when they end.
 * Callbacks and routines append words to the fixture's list, which is then compared as a whole, so
 * a missing, repeated or misplaced call shows up. The fixture's small routines are combined by the
 * tests: one waits and notes, one awaits a handle, one destroys its host, one throws and one runs
 * another inside itself.
 */
#include "support/app_test.hpp"
#include "engine/core/time.hpp"
#include "engine/scene/scene.hpp"

using namespace Engine;
using testing::ElementsAre;

namespace {

using Notes = std::vector<std::string>;

struct Recorder final : Component {
    explicit Recorder(Notes& notes) : notes(notes) {}
    void Awake() override { notes.push_back("awake"); }
    void OnEnable() override { notes.push_back("enable"); }
    void Start() override { notes.push_back("start"); }
    void Update() override { notes.push_back("update"); }
    void OnDisable() override { notes.push_back("disable"); }
    void OnDestroy() override { notes.push_back("destroy"); }
    // The list belongs to the fixture and must outlive each Recorder that writes to it.
    Notes& notes;
};

struct Blank final : Component {};

struct LifetimeTest : AppTest {
    // Takes the note by value: the routine goes on after the caller's expression has ended, when a
    // reference to a temporary would dangle.
    Routine NoteAfter(float seconds, std::string note) {
        co_await WaitForSeconds(seconds);
        notes.push_back(note);
    }

    Routine NoteWhenEnded(RoutineHandle other) {
        co_await other;
        notes.push_back("ended");
    }

    Routine DestroyOwnHost(Blank& host) {
        co_await NextFrame();
        host.Object().Destroy();
        // The object can still be read in the step that destroyed it. The wait below is not
        // resumed, so the last note must not appear.
        notes.push_back(host.Object().Name());
        co_await NextFrame();
        notes.push_back("too late");
    }

    Routine Throw() {
        // Puts the throw into a later frame, when the routines around this one are already waiting
        // for it.
        co_await NextFrame();
        throw std::runtime_error("broken");
    }

    Routine RunInside(Routine inner) {
        co_await inner;
        notes.push_back("outer");
    }

    Notes notes;
};

TEST_F(LifetimeTest, ComponentsHearOfEveryChangeOnce) {
    GameObject& parent = GameObject::Create("parent");
    parent.AddChild("child").Add<Recorder>(notes);
    Step();
    parent.SetActive(false);
    Step();
    parent.SetActive(true);
    parent.Destroy();
    Step();
    // The step while inactive adds nothing, and the second activation brings neither another awake
    // nor another start.
    EXPECT_THAT(notes,
                ElementsAre("awake", "enable", "start", "update", "disable", "enable", "disable", "destroy"));
}

TEST_F(LifetimeTest, HandlesAndLookUpsLoseADestroyedObjectAtOnce) {
    GameObject& parent = GameObject::Create("parent");
    const Ref<Blank> blank = parent.AddChild("child").Add<Blank>();
    parent.Destroy();
    // The handle is empty before the next step, although only the parent was destroyed by name.
    EXPECT_FALSE(blank);
    EXPECT_EQ(Scene::Current().Find<Blank>(), nullptr);
    Step();
    EXPECT_THROW(blank->Object(), std::logic_error);
}

TEST_F(LifetimeTest, OnlyLastingObjectsOutliveASceneLoad) {
    const Ref<GameObject> passing = GameObject::Create("passing");
    const Ref<GameObject> lasting = GameObject::Create("lasting");
    lasting->KeepAcrossScenes();
    Scene::Current().Register("Next", [] { GameObject::Create("new"); });
    Scene::Current().Load("Next");
    Step();
    EXPECT_FALSE(passing);
    EXPECT_TRUE(lasting);
    // The lasting object and the one made by the loaded scene.
    EXPECT_EQ(Scene::Current().ObjectCount(), 2);
}

TEST_F(LifetimeTest, HandlersMayChangeTheirEventWhileItIsRaised) {
    // Held by pointer, so that a handler can destroy the event while it is being raised.
    auto event = std::make_unique<Event<int>>();
    Scope first, unsubscribed, ended, last;
    event->Subscribe(first, [&](int) {
        event->Unsubscribe(unsubscribed);
        ended.Renew();
        // A handler added during a raise is not called by that raise.
        event->Subscribe(first, [&](int) { notes.push_back("added"); });
        event.reset();
        throw std::runtime_error("broken");
    });
    event->Subscribe(unsubscribed, [&](int) { notes.push_back("unsubscribed"); });
    event->Subscribe(ended, [&](int) { notes.push_back("ended"); });
    event->Subscribe(last, [&](int value) { notes.push_back(std::to_string(value)); });
    event->Raise(7);
    // The last handler is still called with 7, although the first one destroyed the event and
    // threw.
    EXPECT_THAT(notes, ElementsAre("7"));
    expectedExceptions = 1;
}

TEST_F(LifetimeTest, WhatAnEndedCallbackHoldsMayUseItsEventOrMakeTweensAsItDies) {
    Event<> event;
    Scope ending, staying;
    int calls = 0;
    const auto holding = [](Action onFreed) {
        // The callback itself does nothing. It owns a shared pointer whose deleter runs onFreed
        // once the last copy of the callback is gone; a deleter is called even for a null pointer.
        return [held = std::shared_ptr<void>(nullptr, [onFreed](void*) { onFreed(); })](auto...) {};
    };
    // So many additions make a growing array move its storage, so code that still refers to the
    // old place would break.
    constexpr int EnoughToMoveAList = 40;
    event.Subscribe(ending, holding([&] {
                        for (int i = 0; i < EnoughToMoveAList; ++i) {
                            event.Subscribe(staying, [&] { ++calls; });
                        }
                    }));
    Tween(ending, 1, holding([&] {
              for (int i = 0; i < EnoughToMoveAList; ++i) {
                  Tween(staying, 0, [&](float) { ++calls; });
              }
          }));
    Tween(ending, 1, [](float) {});
    // Ends what is bound to this scope, which frees the two holding callbacks and so runs their
    // subscriptions and tweens.
    ending.Renew();
    event.Unsubscribe(ending);
    event.Raise();
    Step(2);
    // 40 calls come from Raise, and 40 from the tweens of no length, each of which calls back
    // once.
    EXPECT_EQ(calls, 2 * EnoughToMoveAList);
}

TEST_F(LifetimeTest, ARoutineStopsWithItsHostAndFreesWhoeverAwaitsIt) {
    Blank& host = GameObject::Create("host").Add<Blank>();
    // The inner routine belongs to the host and the awaiting one to the app, so deactivating the
    // host stops only the inner one. Activating it again does not revive the routine: the wait of
    // 1 second would be long enough for its note.
    StartRoutine(*app, NoteWhenEnded(host.StartRoutine(NoteAfter(0.5f, "stopped"))));
    host.Object().SetActive(false);
    host.Object().SetActive(true);
    Wait(1);
    EXPECT_THAT(notes, ElementsAre("ended"));
}

TEST_F(LifetimeTest, ARoutineThatDestroysItsHostFinishesItsStep) {
    Blank& host = GameObject::Create("host").Add<Blank>();
    host.StartRoutine(DestroyOwnHost(host));
    Step(3);
    EXPECT_THAT(notes, ElementsAre("host"));
}

TEST_F(LifetimeTest, AnExceptionEndsARoutineAndThoseItRunsInside) {
    StartRoutine(*app, NoteWhenEnded(StartRoutine(*app, RunInside(Throw()))));
    Step();
    // The exception also ends RunInside before it can note "outer", while the routine that awaits
    // the handle carries on.
    EXPECT_THAT(notes, ElementsAre("ended"));
    EXPECT_TRUE(WasLogged("broken"));
    expectedExceptions = 1;
}

TEST_F(LifetimeTest, WaitsFollowGameTimeAndNoRoutineIsOneFrame) {
    StartRoutine(*app, RunInside(NoteAfter(0.5f, "inner")));
    // An empty handle: awaiting it takes one frame, even while the game's time stands still.
    StartRoutine(*app, NoteWhenEnded({}));
    Time::SetScale(0);
    EXPECT_THAT(notes, ElementsAre());
    Wait(1);
    Time::SetScale(1);
    // Half a second is 30 frames here. After 29 the note is still missing; the next one brings it
    // and also resumes the outer routine.
    Step(29);
    EXPECT_THAT(notes, ElementsAre("ended"));
    Step();
    EXPECT_THAT(notes, ElementsAre("ended", "inner", "outer"));
}

} // namespace
