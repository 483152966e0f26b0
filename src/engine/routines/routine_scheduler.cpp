#include "engine/routines/routine_scheduler.hpp"

#include "engine/core/debug.hpp"
#include "engine/core/time.hpp"

namespace Engine {

RunningRoutine::RunningRoutine(const Owner& owner, Routine routine)
    : owner(owner.GetLifetime()), root(std::move(routine)), current(root->_coroutine) {
    current.promise().run = this;
}

void RunningRoutine::Resume() {
    isWaitOver = nullptr;
    // Entering and leaving an inner routine come back here, so neither is a wait and the stack stays flat.
    while (!isWaitOver) {
        if (!current.done()) {
            current.resume();
        } else if (current.promise().caller) {
            current = current.promise().caller;
        } else {
            owner = {};
            Debug::Guarded([&] { root->await_resume(); });
            return;
        }
    }
}

void RunningRoutine::Poll(std::function<bool()> condition) {
    isWaitOver = std::move(condition);
    polledFrame = Time::FrameCount();
}

void RunningRoutine::Join(RoutineHandle other) {
    isWaitOver = [other = std::move(other)] { return !other.IsRunning(); };
    polledFrame.reset();
}

RoutineHandle RoutineScheduler::Start(const Owner& owner, Routine routine) {
    const auto run = std::make_shared<RunningRoutine>(owner, std::move(routine));
    _routines.push_back(run);
    if (run->IsRunning()) {
        run->Resume();
    }
    return RoutineHandle(run);
}

void RoutineScheduler::Update() {
    const std::int64_t frame = Time::FrameCount();
    // A routine that ends may free one that awaits it and stands earlier in the list, hence further passes.
    for (bool anyResumed = true; std::exchange(anyResumed, false);) {
        for (std::size_t i = 0; i < _routines.size(); ++i) {
            RunningRoutine& run = *_routines[i];
            if (!run.IsRunning() || run.polledFrame == frame) {
                continue;
            }
            bool isOver = false;
            if (!Debug::Guarded([&] { isOver = run.isWaitOver(); })) {
                run.owner = {};
            } else if (isOver) {
                run.Resume();
                anyResumed = true;
            } else if (run.polledFrame) {
                run.polledFrame = frame;
            }
        }
    }
}

void RoutineScheduler::Sweep() {
    // By index: what a freed routine held may start or stop others as it dies.
    for (std::size_t i = 0; i < _routines.size(); ++i) {
        if (RunningRoutine& run = *_routines[i]; !run.IsRunning()) {
            run.isWaitOver = nullptr;
            run.root.reset();
        }
    }
    std::erase_if(_routines, [](const auto& run) { return !run->root; });
}

void RoutineScheduler::StopAll() {
    for (const auto& run : _routines) {
        run->owner = {};
    }
    Sweep();
}

} // namespace Engine
