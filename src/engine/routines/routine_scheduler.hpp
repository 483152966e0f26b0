#pragma once

#include "engine/routines/routine.hpp"

#include <cstdint>
#include <optional>
#include <vector>

namespace Engine {

/// A started routine, with the routines that it is running inside itself.
struct RunningRoutine {
    RunningRoutine(const Owner& owner, Routine routine);

    bool IsRunning() const { return owner.IsAlive(); }
    /// Runs up to the next wait, or to the end.
    void Resume();
    /// Suspends until `condition` holds; it is tested once a frame, from the next on.
    void Poll(std::function<bool()> condition);
    /// Suspends until the very frame in which `other` ends.
    void Join(RoutineHandle other);

    /// Cleared when the routine ends or is stopped.
    Lifetime owner;
    std::optional<Routine> root;
    /// The innermost routine, which runs next.
    Routine::Coroutine current;
    /// Empty while the routine is running a step.
    std::function<bool()> isWaitOver;
    /// The frame in which a polled wait began or was last tested.
    std::optional<std::int64_t> polledFrame;
};

/// Resumes the routines whose waits are over, once a frame, in the order in which they were started.
class RoutineScheduler final {
public:
    RoutineHandle Start(const Owner& owner, Routine routine);
    void Update();

    /// Frees the routines that have stopped; called before their hosts are freed.
    void Sweep();
    void StopAll();

    int Count() const { return static_cast<int>(_routines.size()); }

private:
    std::vector<std::shared_ptr<RunningRoutine>> _routines;
};

} // namespace Engine
