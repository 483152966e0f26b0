/*
 * Ties coroutines to the run that the scheduler resumes. Awaiting a routine makes it the run's
 * current coroutine, whereas awaiting a wait or a started routine gives the run a condition, which
 * ends its step. An exception from an inner routine is rethrown in the one that awaits it.
 */
#include "engine/routines/routine.hpp"

#include "engine/core/store.hpp"
#include "engine/core/time.hpp"
#include "engine/routines/routine_scheduler.hpp"

namespace Engine {
namespace {

std::function<bool()> Deadline(float seconds, double (*clock)()) {
    // The slack keeps a whole number of frames from taking one more through rounding.
    const double end = clock() + seconds - 1e-5;
    // With a clock at 10 and 0.5 seconds, the wait is over from 10.49999 on.
    return [=] { return clock() >= end; };
}

} // namespace

Routine::~Routine() {
    if (_coroutine) {
        _coroutine.destroy();
    }
}

void Routine::await_suspend(Coroutine caller) const {
    promise_type& promise = _coroutine.promise();
    promise.caller = caller;
    promise.run = caller.promise().run;
    // Nothing is resumed here: the loop in `RunningRoutine::Resume` finds no wait set and goes on
    // with the new current.
    promise.run->current = _coroutine;
}

void Routine::await_resume() const {
    if (_coroutine.promise().exception) {
        std::rethrow_exception(_coroutine.promise().exception);
    }
}

bool RoutineHandle::IsRunning() const {
    return _run && _run->IsRunning();
}

void RoutineHandle::Stop() const {
    if (_run) {
        _run->owner = {};
    }
}

void RoutineHandle::await_suspend(Routine::Coroutine waiter) const {
    if (_run) {
        waiter.promise().run->Join(*this);
    } else {
        // The temporary may die at once, because `Poll` takes its own copy of the condition.
        NextFrame().await_suspend(waiter);
    }
}

RoutineHandle StartRoutine(const Owner& owner, Routine routine) {
    return Static<RoutineScheduler>().Start(owner, std::move(routine));
}

Wait::Wait(std::function<bool()> isOver, bool mayPassAtOnce)
    : _isOver(std::move(isOver)), _mayPassAtOnce(mayPassAtOnce) {}

void Wait::await_suspend(Routine::Coroutine waiter) const {
    waiter.promise().run->Poll(_isOver);
}

NextFrame::NextFrame() : Wait([] { return true; }, false) {}

WaitForSeconds::WaitForSeconds(float seconds, bool realtime)
    : Wait(Deadline(seconds, realtime ? Time::UnscaledNow : Time::Now), false) {}

WaitUntil::WaitUntil(std::function<bool()> condition) : Wait(std::move(condition), true) {}

WaitWhile::WaitWhile(std::function<bool()> condition) : Wait(std::not_fn(std::move(condition)), true) {}

} // namespace Engine
