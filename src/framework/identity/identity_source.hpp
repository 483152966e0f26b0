#pragma once

#include "framework/identity/cancellation.hpp"
#include "framework/identity/operation_result.hpp"
#include "services/task_of.hpp"

namespace Kelvro::Application::Identity {

using Common::Async::CancellationToken;
using IdentityResult = Common::Async::Operations::OperationResultOf<std::string>;
using IdentityTask = Services::TaskOf<IdentityResult>;

/// Empty for no limit.
using Timeout = std::optional<std::chrono::milliseconds>;

/// Somewhere to get an identifier from. Failures come back as results.
class IIdentitySource {
public:
    virtual ~IIdentitySource() = default;

    virtual IdentityTask RequestAsync(CancellationToken token, Timeout timeout) = 0;
};

} // namespace Kelvro::Application::Identity
