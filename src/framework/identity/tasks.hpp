#pragma once

#include "framework/identity/cancellation.hpp"
#include "services/task_of.hpp"
#include "engine/core/store.hpp"

namespace Kelvro::Common::Async::Tasks {

using Services::TaskOf;

/// A task is looked at once a frame.
inline constexpr std::chrono::milliseconds PollingInterval{16};

/// Owns the routines behind tasks, which outlast the scenes.
struct Runner final : Engine::Owner {};

/// Runs the routine `work(task, arguments...)`, which is to complete that task. An exception fails it.
template <class T, class Work, class... Args>
TaskOf<T> Run(Work work, Args... arguments) {
    const auto guard = [](TaskOf<T> task, Routine routine) -> Routine {
        try {
            co_await routine;
        } catch (...) {
            task.Fail(std::current_exception());
        }
    };
    const TaskOf<T> task;
    StartRoutine(Engine::Static<Runner>(), guard(task, work(task, std::move(arguments)...)));
    return task;
}

/// Ends as `task` does, unless the token fires first: then it fails with `OperationCanceledException`.
template <class T>
TaskOf<T> WithCancellation(TaskOf<T> task, CancellationToken token) {
    const auto race = [](TaskOf<T> outcome, TaskOf<T> inner, CancellationToken signal) -> Routine {
        co_await WaitUntil([&] { return inner.IsCompleted() || signal.IsCancellationRequested(); });
        if (!inner.IsCompleted()) {
            throw OperationCanceledException();
        }
        outcome.Complete(inner.Result());
    };
    return Run<T>(race, std::move(task), std::move(token));
}

} // namespace Kelvro::Common::Async::Tasks
