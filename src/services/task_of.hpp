#pragma once

#include "engine/routines/routine.hpp"

#include <optional>
#include <stdexcept>

namespace Services {

/// A request that ends with a value or with an error. Copies stand for the same request. Main thread only.
template <class T>
class TaskOf final {
public:
    bool IsCompleted() const { return _state->result || _state->error; }

    /// For a routine to await.
    WaitUntil Completion() const {
        return WaitUntil([task = *this] { return task.IsCompleted(); });
    }

    /// Throws the error that the request ended with.
    const T& Result() const {
        if (_state->error) {
            std::rethrow_exception(_state->error);
        }
        return _state->result.value();
    }

    /// For whoever answers. Only the first answer counts.
    const TaskOf& Complete(T result) const {
        if (!IsCompleted()) {
            _state->result = std::move(result);
        }
        return *this;
    }

    void Fail(std::exception_ptr error) const {
        if (!IsCompleted()) {
            _state->error = std::move(error);
        }
    }

private:
    struct State {
        std::optional<T> result;
        std::exception_ptr error;
    };

    std::shared_ptr<State> _state = std::make_shared<State>();
};

} // namespace Services
