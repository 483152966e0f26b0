/*
 * Passes callbacks from any thread to the main thread through one locked queue, which is emptied
 * every frame.
 */
#include "framework/core/main_thread_dispatcher.hpp"

#include "engine/core/store.hpp"

#include <deque>

namespace ExQiv::Core {
namespace {

class CallbackQueue final {
public:
    void Append(Action action) {
        const std::lock_guard lock(_mutex);
        _callbacks.push_back(std::move(action));
    }

    /// Empty when none is left.
    Action Take() {
        const std::lock_guard lock(_mutex);
        Action first;
        // Empty actions are dropped, as returning one would end the loop in `Update` with others
        // still queued.
        for (; !first && !_callbacks.empty(); _callbacks.pop_front()) {
            first = std::move(_callbacks.front());
        }
        return first;
    }

private:
    std::mutex _mutex;
    std::deque<Action> _callbacks;
};

} // namespace

void MainThreadDispatcher::AppendCallback(Action action) {
    Engine::Static<CallbackQueue>().Append(std::move(action));
}

void MainThreadDispatcher::Update() {
    // `Take` has released the lock before the call, so a callback may append another, which runs
    // in this same turn.
    while (const Action callback = Engine::Static<CallbackQueue>().Take()) {
        callback();
    }
}

} // namespace ExQiv::Core
