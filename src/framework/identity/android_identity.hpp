#pragma once

#include "framework/identity/identity_source.hpp"

namespace Kelvro::Application::Identity {

/// Asks the platform's provider, one request at a time, and refuses an identifier of only zeros and dashes.
class AndroidIdentity final : public IIdentitySource {
public:
    IdentityTask RequestAsync(CancellationToken token, Timeout timeout) override;

private:
    std::optional<IdentityTask> _lastRequest;
};

} // namespace Kelvro::Application::Identity
