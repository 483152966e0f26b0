#pragma once

#include <chrono>
#include <memory>
#include <stdexcept>

namespace Kelvro::Common::Async {

class OperationCanceledException final : public std::runtime_error {
public:
    OperationCanceledException() : std::runtime_error("OperationCanceledException") {}
};

/// Tells whether some work is no longer wanted. One that comes from no source never fires.
class CancellationToken final {
public:
    bool IsCancellationRequested() const;

private:
    friend class CancellationSource;
    struct State;

    std::shared_ptr<State> _state;
};

/// Fires its token when it is told to, or when the token that it is linked to fires.
class CancellationSource final {
public:
    explicit CancellationSource(CancellationToken linkedTo = {});

    const CancellationToken& Token() const { return _token; }

    void Cancel() { CancelAfter({}); }
    /// In real time.
    void CancelAfter(std::chrono::milliseconds delay);

private:
    CancellationToken _token;
};

} // namespace Kelvro::Common::Async
