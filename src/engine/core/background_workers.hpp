#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <thread>
#include <vector>

namespace Engine {

/// A few threads that take jobs in turn. They are few because the frames need the processor too, and because
/// each thread holds on to the memory that it has used. Destroying them drops the jobs not yet begun.
class BackgroundWorkers final {
public:
    /// `job` must not throw, nor touch the scene.
    void Add(std::function<void()> job);

private:
    void Work(std::stop_token stop);

    std::mutex _mutex;
    std::condition_variable_any _jobAdded;
    std::deque<std::function<void()>> _jobs;
    std::vector<std::jthread> _threads;
};

} // namespace Engine
