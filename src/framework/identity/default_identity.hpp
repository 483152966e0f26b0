#pragma once

#include "framework/identity/identity_source.hpp"
#include "engine/storage/identifiers.hpp"

namespace Kelvro::Application::Identity {

/// Succeeds at once, with the device's identifier.
class DefaultIdentity final : public IIdentitySource {
public:
    IdentityTask RequestAsync(CancellationToken, Timeout) override {
        return IdentityTask().Complete(IdentityResult::Success(Engine::DeviceUniqueIdentifier()));
    }
};

} // namespace Kelvro::Application::Identity
