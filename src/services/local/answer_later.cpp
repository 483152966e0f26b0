/*
 * Hands the caller a task at once and completes it three frames later, from a routine that the
 * service owns.
 */
#include "services/local/answer_later.hpp"

#include "engine/core/debug.hpp"

namespace Services::Local {
namespace {

constexpr int LatencyFrames = 3;

Routine Answer(Task task, Action answer) {
    co_await Latency();
    // Without an answer the task completes with true, otherwise with what Guarded returns.
    task.Complete(!answer || Engine::Debug::Guarded(answer));
}

} // namespace

Routine Latency() {
    for (int frame = 0; frame < LatencyFrames; ++frame) {
        co_await NextFrame();
    }
}

Task AnswerLater(const Engine::Owner& service, Action answer) {
    const Task task;
    StartRoutine(service, Answer(task, std::move(answer)));
    return task;
}

} // namespace Services::Local
