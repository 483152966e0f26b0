/*
 * Checks the order in which a process reports being started, executed, undone and broken, and when
 * it waits. Its events and the log messages go into one list, so a test can compare the complete
 * sequence. Registered operations do not finish by themselves: their callbacks are kept, and the
 * test calls them at the moment it wants to examine.
 */
#include "support/app_test.hpp"
#include "game/skins/process/observable_process.hpp"
#include "engine/core/debug.hpp"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

class ObservableProcessTest : public AppTest {
protected:
    ObservableProcessTest() {
        Note(process.OnProcessStarted, "started");
        Note(process.OnProcessExecuted, "executed");
        Note(process.OnProcessUndoStarted, "undo started");
        Note(process.OnProcessUndoExecuted, "undone");
        Note(process.OnProcessBreak, "broken");
        // Log messages join the events in the same list, so a refused call can be seen between the
        // calls that succeeded.
        Engine::Debug::MessageReceived().Subscribe(
            process, [this](Engine::LogType, const std::string& text) { heard.push_back(text); });
    }

    void Note(Event<>& event, std::string name) {
        event.Subscribe(process, [this, name] { heard.push_back(name); });
    }

    ObservableProcess::Operation KeepCallback() {
        // The callbacks are collected in the order in which the operations are started, and the
        // tests pick them by that index.
        return [this](Action onDone) { callbacks.push_back(std::move(onDone)); };
    }

    bool allowed = true;
    // The first condition guards starting and the second undoing; both read the flag above, so a
    // test can refuse either at will.
    ObservableProcess process{"Test", [this] { return allowed; }, [this] { return allowed; }};
    Engine::Scope participant;
    std::vector<Action> callbacks;
    std::vector<std::string> heard;
};

TEST_F(ObservableProcessTest, OperationsThatLeftOrEndedAreNotWaitedFor) {
    const Engine::Scope leaver;
    process.EventsMirror().RegisterOperation(leaver, KeepCallback());
    process.EventsMirror().RegisterOperation(participant, KeepCallback());
    process.EventsMirror().UnregisterOperation(leaver);
    // Renewing the scope ends what was registered under it, so neither operation is left to wait
    // for.
    participant.Renew();
    process.StartProcess();
    // With nothing to wait for, the process executes inside StartProcess, and "executed" is
    // therefore heard before "started".
    EXPECT_THAT(heard, ElementsAre("executed", "started"));
}

TEST_F(ObservableProcessTest, ItExecutesOnceWhenAllHaveCalledBackAndItIsUnlocked) {
    process.RegisterOperation(participant, KeepCallback());
    process.RegisterOperation(participant, KeepCallback());
    process.StartProcess();
    callbacks[0]();
    process.LockProcess(true);
    // Unlocking here must not execute the process, as the second callback is still outstanding.
    process.LockProcess(false);
    process.LockProcess(true);
    // The last callback arrives while the process is locked, so execution is held back until the
    // unlock below.
    callbacks[1]();
    EXPECT_TRUE(process.IsExecuting());

    process.LockProcess(false);
    // A callback that is repeated after execution must not execute the process again.
    callbacks[1]();
    EXPECT_THAT(heard, ElementsAre("started", "executed"));
}

TEST_F(ObservableProcessTest, ABreakOrAnUndoOutdatesTheCallbacksAndNoLockHoldsAnUndo) {
    process.RegisterOperation(participant, KeepCallback());
    process.RegisterUndoOperation(participant, KeepCallback());
    process.StartProcess();
    process.BreakProcess();
    process.StartProcess();
    // This callback belongs to the run that was broken, so the second run must go on waiting.
    // Index 1 is that run's callback and index 2 the undo's.
    callbacks[0]();
    process.UndoProcess();
    // The undo has already begun, so the late callback of the run must neither execute the process
    // nor end the undo.
    callbacks[1]();
    EXPECT_TRUE(process.IsUndoing());

    // A lock holds back execution, but the undo still completes on its callback.
    process.LockProcess(true);
    callbacks[2]();
    EXPECT_THAT(heard, ElementsAre("started", "broken", "started", "undo started", "undone"));
}

TEST_F(ObservableProcessTest, ACallThatDoesNotFitIsLoggedAndChangesNothing) {
    process.RegisterOperation(participant, KeepCallback());
    process.UndoProcess();
    process.BreakProcess();
    allowed = false;
    process.StartProcess();
    allowed = true;
    process.StartProcess();
    process.StartProcess();
    allowed = false;
    process.UndoProcess();
    EXPECT_TRUE(process.IsExecuting());
    // "started" occurs once among five refusals: none of the refused calls raised an event or
    // changed the state.
    EXPECT_THAT(heard, ElementsAre("Can't undo TestProcess as it is not executing",
                                   "Can't break TestProcess as it is not executing or undoing",
                                   "Can't Invoke TestProcess as its startStatement is false", "started",
                                   "Can't Invoke TestProcess as its state is IsExecuting",
                                   "Can't undo TestProcess as its undoStatement is false"));
}

} // namespace
