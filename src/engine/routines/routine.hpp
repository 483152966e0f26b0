#pragma once

#include "engine/core/owner.hpp"

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace Engine {

struct RunningRoutine;

/// Work that spans frames, written as a coroutine. It takes its arguments by value, and is never a capturing
/// lambda, whose captures would die before it does. It does nothing until it is given to `StartRoutine`,
/// or is awaited by another routine, which then runs it as part of itself.
///
/// A routine may await the waits below, another `Routine`, a `RoutineHandle` and a `Tween`.
class [[nodiscard]] Routine final {
public:
    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    struct promise_type {
        RunningRoutine* run = nullptr;
        /// The routine that awaits this one, if any.
        Coroutine caller;
        std::exception_ptr exception;

        Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : _coroutine(std::exchange(other._coroutine, {})) {}
    ~Routine();

    bool await_ready() const { return false; }
    void await_suspend(Coroutine caller) const;
    void await_resume() const;

private:
    friend struct RunningRoutine;
    explicit Routine(Coroutine coroutine) : _coroutine(coroutine) {}

    Coroutine _coroutine;
};

/// A routine that was started. Awaiting it resumes when that ends, however it ends; awaiting an empty
/// handle waits one frame.
class RoutineHandle final {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RunningRoutine> run) : _run(std::move(run)) {}

    /// Whether this stands for a routine at all, ended or not.
    explicit operator bool() const { return _run != nullptr; }
    bool IsRunning() const;

    /// A routine that stops itself finishes the step that it is in.
    void Stop() const;

    bool await_ready() const { return _run && !IsRunning(); }
    void await_suspend(Routine::Coroutine waiter) const;
    void await_resume() const {}

private:
    std::shared_ptr<RunningRoutine> _run;
};

/// Runs `routine` at once up to its first wait. It stops with `owner`.
RoutineHandle StartRoutine(const Owner& owner, Routine routine);

/// Something that a routine waits for. It is tested once a frame, from the next frame on.
class Wait {
public:
    bool await_ready() const { return _mayPassAtOnce && _isOver(); }
    void await_suspend(Routine::Coroutine waiter) const;
    void await_resume() const {}

protected:
    Wait(std::function<bool()> isOver, bool mayPassAtOnce);

private:
    std::function<bool()> _isOver;
    bool _mayPassAtOnce;
};

struct NextFrame final : Wait {
    NextFrame();
};

/// Game time, which stands still while the time scale is 0, unless `realtime` is set.
struct WaitForSeconds final : Wait {
    explicit WaitForSeconds(float seconds, bool realtime = false);
};

/// Does not wait at all when the condition already holds.
struct WaitUntil final : Wait {
    explicit WaitUntil(std::function<bool()> condition);
};

/// Does not wait at all when the condition does not hold.
struct WaitWhile final : Wait {
    explicit WaitWhile(std::function<bool()> condition);
};

} // namespace Engine

using Engine::NextFrame;
using Engine::Routine;
using Engine::RoutineHandle;
using Engine::WaitForSeconds;
using Engine::WaitUntil;
using Engine::WaitWhile;
