#pragma once

#include "engine/routines/routine.hpp"

#include <memory>

namespace Services {

/// A request to a service that ends on a later frame. Copies stand for the same request. Main thread only.
class Task final {
public:
    bool IsCompleted() const { return *_status != Status::Running; }
    bool IsFaulted() const { return *_status == Status::Failed; }

    /// For a routine to await; it passes whether the request succeeded or failed.
    WaitUntil Completion() const {
        return WaitUntil([task = *this] { return task.IsCompleted(); });
    }

    /// For the service.
    void Complete(bool succeeded) const { *_status = succeeded ? Status::Succeeded : Status::Failed; }

private:
    enum class Status { Running, Succeeded, Failed };

    std::shared_ptr<Status> _status = std::make_shared<Status>(Status::Running);
};

} // namespace Services
