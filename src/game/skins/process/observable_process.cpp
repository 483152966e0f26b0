/*
 * Runs work that is split among registered operations and finishes when the last of them calls
 * back. Start and undo each open a new numbered cycle over their own participant list; callbacks
 * carry that number, so those of an older cycle no longer count. An execution ends by completing,
 * or is cut short by an undo or a break. A lock delays only the completion of an execution.
 */
#include "game/skins/process/observable_process.hpp"

#include "engine/core/debug.hpp"
#include "engine/core/ref.hpp"

#include <fmt/format.h>

void ObservableProcess::ObservableProcessEventsMirror::RegisterOperation(const Owner& owner,
                                                                         Operation operation) {
    _process.RegisterOperation(owner, std::move(operation));
}

void ObservableProcess::ObservableProcessEventsMirror::RegisterUndoOperation(const Owner& owner,
                                                                             Operation operation) {
    _process.RegisterUndoOperation(owner, std::move(operation));
}

ObservableProcess::ObservableProcess(std::string name, Statement startStatement, Statement undoStatement)
    : _name(std::move(name)),
      _startStatement(std::move(startStatement)),
      _undoStatement(std::move(undoStatement)) {}

// Registering twice under one owner adds a second entry, and each has to call back; unregistering
// removes all of that owner's entries.
void ObservableProcess::RegisterOperation(const Owner& owner, Operation operation) {
    _onProcessStart.push_back({owner.GetLifetime(), std::move(operation)});
}

void ObservableProcess::UnregisterOperation(const Owner& owner) {
    std::erase_if(_onProcessStart,
                  [&](const Participant& each) { return each.owner == owner.GetLifetime(); });
}

void ObservableProcess::RegisterUndoOperation(const Owner& owner, Operation operation) {
    _onProcessUndoStart.push_back({owner.GetLifetime(), std::move(operation)});
}

void ObservableProcess::UnregisterUndoOperation(const Owner& owner) {
    std::erase_if(_onProcessUndoStart,
                  [&](const Participant& each) { return each.owner == owner.GetLifetime(); });
}

void ObservableProcess::StartProcess() {
    if (IsActive()) {
        Refuse("Invoke", IsExecuting() ? "its state is IsExecuting" : "its state is IsUndoing");
    } else if (_startStatement && !_startStatement()) {
        Refuse("Invoke", "its startStatement is false");
    } else {
        // Set before the cycle begins: when every operation calls back at once, Finish runs inside
        // BeginCycle, and setting the state afterwards would mark a finished process as executing.
        _processState = ProcessState::IsExecuting;
        ResetSubEventsStates();
        BeginCycle(_onProcessStart, &ObservableProcess::OperationExecutedCallback);
        OnProcessStarted.Raise();
    }
}

void ObservableProcess::UndoProcess() {
    if (!IsExecuting()) {
        Refuse("undo", "it is not executing");
    } else if (_undoStatement && !_undoStatement()) {
        Refuse("undo", "its undoStatement is false");
    } else {
        _processState = ProcessState::IsUndoing;
        BeginCycle(_onProcessUndoStart, &ObservableProcess::OperationUndoExecutedCallback);
        OnProcessUndoStarted.Raise();
    }
}

void ObservableProcess::BreakProcess() {
    if (!IsActive()) {
        Refuse("break", "it is not executing or undoing");
        return;
    }
    ResetSubEventsStates();
    _processIsLocked = false;
    _unfinishedOperationsCount = 0;
    ++_processingCycleIndex;
    // Listeners still see the process as executing or undoing, so a start from one of them is
    // refused.
    OnProcessBreak.Raise();
    _processState = ProcessState::IsInactive;
}

void ObservableProcess::LockProcess(bool value) {
    const bool wasLocked = std::exchange(_processIsLocked, value);
    // The last callback may have arrived during the lock and been counted without finishing. A
    // count of 1 lets this call bring it to 0 again and finish. With callbacks still out,
    // unlocking only clears the flag.
    if (wasLocked && !value && IsExecuting() && _unfinishedOperationsCount <= 0) {
        _unfinishedOperationsCount = 1;
        OperationExecutedCallback(_processingCycleIndex);
    }
}

void ObservableProcess::OperationExecutedCallback(int processingCycleIndex) {
    if (CountCallback(processingCycleIndex) && !_processIsLocked) {
        if (detractProcess) {
            InvokeNotInvokedSubProcesses();
        }
        Finish(OnProcessExecuted);
    }
}

void ObservableProcess::OperationUndoExecutedCallback(int processingCycleIndex) {
    if (CountCallback(processingCycleIndex)) {
        Finish(OnProcessUndoExecuted);
    }
}

void ObservableProcess::BeginCycle(Participants participants, void (ObservableProcess::*callback)(int)) {
    // The list is a copy, so operations may register or unregister while the loop below runs.
    // Entries of dead owners are dropped here so that nobody waits for them.
    std::erase_if(participants, [](const Participant& each) { return !each.owner.IsAlive(); });
    // Set before any operation runs, so that one calling back at once can't end the cycle early:
    // three participants take it from 3 to 0, and only the last finishes. With none it is 1, which
    // the single onDone below uses up.
    _unfinishedOperationsCount = std::max(1, static_cast<int>(participants.size()));
    const Action onDone = [process = Ref<ObservableProcess>(*this), callback,
                           cycle = ++_processingCycleIndex] {
        if (process) {
            std::invoke(callback, *process, cycle);
        }
    };
    if (participants.empty()) {
        onDone();
    }
    for (const Participant& participant : participants) {
        participant.operation(onDone);
    }
}

bool ObservableProcess::CountCallback(int processingCycleIndex) {
    return processingCycleIndex == _processingCycleIndex && --_unfinishedOperationsCount == 0;
}

void ObservableProcess::Finish(const Event<>& finished) {
    detractProcess = false;
    // Inactive before the event, so a listener may start the process again at once.
    _processState = ProcessState::IsInactive;
    finished.Raise();
}

void ObservableProcess::Refuse(std::string_view verb, std::string_view reason) const {
    Engine::Debug::LogError(fmt::format("Can't {} {}Process as {}", verb, _name, reason));
}
