/*
 * Runs queued jobs on at most two threads, started as jobs are added. Add queues a job and wakes
 * one thread; Work takes jobs from the front until a stop is requested.
 */
#include "engine/core/background_workers.hpp"

namespace Engine {
namespace {

constexpr std::size_t MostThreads = 2;

} // namespace

void BackgroundWorkers::Add(std::function<void()> job) {
    if (_threads.size() < MostThreads) {
        _threads.emplace_back([this](std::stop_token stop) { Work(stop); });
    }
    const std::lock_guard lock(_mutex);
    _jobs.push_back(std::move(job));
    _jobAdded.notify_one();
}

void BackgroundWorkers::Work(std::stop_token stop) {
    while (true) {
        std::unique_lock lock(_mutex);
        _jobAdded.wait(lock, stop, [this] { return !_jobs.empty(); });
        // A stop wins over waiting jobs, which stay in the queue unrun.
        if (stop.stop_requested()) {
            return;
        }
        const std::function<void()> job = std::move(_jobs.front());
        _jobs.pop_front();
        // Without this, a running job would block Add and the other thread.
        lock.unlock();
        job();
    }
}

} // namespace Engine
