#pragma once

#include "services/task.hpp"
#include "engine/core/action.hpp"

namespace Services::Local {

/// The few frames that a local service takes to answer, as a real one would.
Routine Latency();

/// Runs `answer` after that latency, unless `service` has ended by then, and then completes the task.
Task AnswerLater(const Engine::Owner& service, Action answer = {});

} // namespace Services::Local
