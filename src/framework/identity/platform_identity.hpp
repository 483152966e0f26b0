#pragma once

#include "framework/identity/android_identity.hpp"

namespace Kelvro::Application::Identity {

/// The source of the platform that the app runs on. Each request cancels the one before it.
class PlatformIdentity final : public IIdentitySource {
public:
    IdentityTask RequestAsync(CancellationToken token, Timeout timeout) override;

private:
    AndroidIdentity _source;
    Common::Async::CancellationSource _lastRequest;
};

} // namespace Kelvro::Application::Identity
