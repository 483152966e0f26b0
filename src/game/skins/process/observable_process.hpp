#pragma once

#include "engine/core/action.hpp"
#include "engine/core/event.hpp"

#include <string>
#include <vector>

enum class ProcessState { IsInactive, IsExecuting, IsUndoing };

/// Work that several participants share. Starting it hands each one's operation a callback, and it has
/// executed once all have called back. A call that does not fit its state is logged and changes nothing.
class ObservableProcess : public Engine::Owner {
public:
    using Operation = std::function<void(Action onDone)>;
    using Statement = std::function<bool()>;

    /// What participants and observers are given: it can't start, undo, break or lock the process.
    class ObservableProcessEventsMirror final {
    public:
        explicit ObservableProcessEventsMirror(ObservableProcess& process) : _process(process) {}

        const std::string& Name() const { return _process.Name(); }
        bool IsActive() const { return _process.IsActive(); }
        bool IsExecuting() const { return _process.IsExecuting(); }
        bool IsUndoing() const { return _process.IsUndoing(); }
        bool IsLocked() const { return _process.IsLocked(); }

        void RegisterOperation(const Owner& owner, Operation operation);
        void UnregisterOperation(const Owner& owner) { _process.UnregisterOperation(owner); }
        void RegisterUndoOperation(const Owner& owner, Operation operation);
        void UnregisterUndoOperation(const Owner& owner) { _process.UnregisterUndoOperation(owner); }

        Event<>& OnProcessStarted() { return _process.OnProcessStarted; }
        Event<>& OnProcessExecuted() { return _process.OnProcessExecuted; }
        Event<>& OnProcessUndoStarted() { return _process.OnProcessUndoStarted; }
        Event<>& OnProcessUndoExecuted() { return _process.OnProcessUndoExecuted; }
        Event<>& OnProcessBreak() { return _process.OnProcessBreak; }

    private:
        ObservableProcess& _process;
    };

    /// The statements, where given, are asked before starting and before undoing.
    explicit ObservableProcess(std::string name, Statement startStatement = {}, Statement undoStatement = {});
    virtual ~ObservableProcess() = default;

    const std::string& Name() const { return _name; }
    bool IsActive() const { return _processState != ProcessState::IsInactive; }
    bool IsExecuting() const { return _processState == ProcessState::IsExecuting; }
    bool IsUndoing() const { return _processState == ProcessState::IsUndoing; }
    bool IsLocked() const { return _processIsLocked; }
    ObservableProcessEventsMirror& EventsMirror() { return _eventsMirror; }

    // An operation ends with its owner.
    void RegisterOperation(const Owner& owner, Operation operation);
    void UnregisterOperation(const Owner& owner);
    void RegisterUndoOperation(const Owner& owner, Operation operation);
    void UnregisterUndoOperation(const Owner& owner);

    /// When no operation takes time, it has executed before it is said to have started.
    void StartProcess();
    /// Only while it is executing.
    void UndoProcess();
    /// Callbacks that are still out are ignored from now on.
    void BreakProcess();
    /// A locked process does not complete until it is unlocked. An undo is not held back.
    void LockProcess(bool value);

    void OperationExecutedCallback(int processingCycleIndex);
    void OperationUndoExecutedCallback(int processingCycleIndex);

    Event<> OnProcessStarted;
    Event<> OnProcessExecuted;
    Event<> OnProcessUndoStarted;
    Event<> OnProcessUndoExecuted;
    Event<> OnProcessBreak;

    /// Asks for `InvokeNotInvokedSubProcesses` at the next completion.
    bool detractProcess = false;

protected:
    virtual void InvokeNotInvokedSubProcesses() {}
    virtual void ResetSubEventsStates() {}

private:
    struct Participant {
        Engine::Lifetime owner;
        Operation operation;
    };
    using Participants = std::vector<Participant>;

    void BeginCycle(Participants participants, void (ObservableProcess::*callback)(int));
    /// Counts one callback, and tells whether it was the last of the present cycle.
    bool CountCallback(int processingCycleIndex);
    void Finish(const Event<>& finished);
    void Refuse(std::string_view verb, std::string_view reason) const;

    std::string _name;
    Statement _startStatement;
    Statement _undoStatement;
    ObservableProcessEventsMirror _eventsMirror{*this};
    Participants _onProcessStart;
    Participants _onProcessUndoStart;
    ProcessState _processState = ProcessState::IsInactive;
    int _processingCycleIndex = 0;
    int _unfinishedOperationsCount = 0;
    bool _processIsLocked = false;
};
