#pragma once

#include "engine/core/action.hpp"
#include "engine/routines/routine.hpp"

/// Runs a callback later, unless its owner has ended by then or the returned handle was stopped.
namespace ExQiv::Core::DelayedAction {

using Condition = std::function<bool()>;

/// Seconds of game time, which stands still while the time scale is 0.
RoutineHandle BySeconds(const Engine::Owner& owner, float seconds, Action callback);
/// With no frames to wait, the callback runs before this returns.
RoutineHandle ByFrames(const Engine::Owner& owner, int framesAmount, Action callback);
RoutineHandle ByFrame(const Engine::Owner& owner, Action callback);
/// The condition is tested at once, and then once a frame.
RoutineHandle Until(const Engine::Owner& owner, Condition condition, Action callback);
RoutineHandle While(const Engine::Owner& owner, Condition condition, Action callback);

// The same for static code. The owner is the `CoroutinesOwner`, so the callback must not capture anything
// that can be destroyed.
RoutineHandle BySeconds(float seconds, Action callback);
RoutineHandle ByFrames(int framesAmount, Action callback);
RoutineHandle ByFrame(Action callback);
RoutineHandle Until(Condition condition, Action callback);
RoutineHandle While(Condition condition, Action callback);

} // namespace ExQiv::Core::DelayedAction

namespace DelayedAction = ExQiv::Core::DelayedAction;
