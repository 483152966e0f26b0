/*
 * Starts routines that wait for something and then run a callback. Every variant ends in
 * `CallAfter`, which gets the thing to wait for: seconds, a number of frames, or a condition.
 * `ByFrame` and `While` are expressed through `ByFrames` and `Until`, and the overloads without an
 * owner pass the `CoroutinesOwner` to their counterparts.
 */
#include "framework/core/delayed_action.hpp"

#include "framework/core/coroutines_owner.hpp"

namespace ExQiv::Core::DelayedAction {
namespace {

// Both parameters are taken by value so that they live in the routine's own frame. References
// would dangle once the function that started the routine had returned.
template <class Awaited>
Routine CallAfter(Awaited awaited, Action callback) {
    co_await awaited;
    // An empty callback is allowed; the routine then only waits.
    if (callback) {
        callback();
    }
}

// An amount of 3 suspends three times. With 0 or a negative amount the loop is skipped, so the
// routine ends without suspending.
Routine Frames(int amount) {
    for (int i = 0; i < amount; ++i) {
        co_await NextFrame();
    }
}

} // namespace

RoutineHandle BySeconds(const Engine::Owner& owner, float seconds, Action callback) {
    return StartRoutine(owner, CallAfter(WaitForSeconds(seconds), std::move(callback)));
}

RoutineHandle ByFrames(const Engine::Owner& owner, int framesAmount, Action callback) {
    return StartRoutine(owner, CallAfter(Frames(framesAmount), std::move(callback)));
}

RoutineHandle ByFrame(const Engine::Owner& owner, Action callback) {
    return ByFrames(owner, 1, std::move(callback));
}

RoutineHandle Until(const Engine::Owner& owner, Condition condition, Action callback) {
    return StartRoutine(owner, CallAfter(WaitUntil(std::move(condition)), std::move(callback)));
}

RoutineHandle While(const Engine::Owner& owner, Condition condition, Action callback) {
    // Waiting while a condition holds is waiting until its negation holds, so a condition that is
    // false from the start lets the callback run without a wait.
    return Until(owner, std::not_fn(std::move(condition)), std::move(callback));
}

RoutineHandle BySeconds(float seconds, Action callback) {
    return BySeconds(CoroutinesOwner::Instance(), seconds, std::move(callback));
}

RoutineHandle ByFrames(int framesAmount, Action callback) {
    return ByFrames(CoroutinesOwner::Instance(), framesAmount, std::move(callback));
}

RoutineHandle ByFrame(Action callback) {
    return ByFrame(CoroutinesOwner::Instance(), std::move(callback));
}

RoutineHandle Until(Condition condition, Action callback) {
    return Until(CoroutinesOwner::Instance(), std::move(condition), std::move(callback));
}

RoutineHandle While(Condition condition, Action callback) {
    return While(CoroutinesOwner::Instance(), std::move(condition), std::move(callback));
}

} // namespace ExQiv::Core::DelayedAction
