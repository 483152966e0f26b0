#pragma once

#include "framework/identity/identity_source.hpp"
#include "engine/core/event.hpp"

namespace Kelvro::Application::Identity {

struct Options {
    /// Of one attempt.
    Timeout timeout = std::chrono::milliseconds(500);
    CancellationToken token;
    std::chrono::milliseconds retryInterval{100};
    int retryAttempts = 3;
};

/// The identifier of this installation, which the outside services know the player by:
///
///     const auto request = ApplicationIdentity::RequestAsync();
///     co_await request.Completion();
///     client.SetUserId(request.Result().result);
namespace ApplicationIdentity {

inline constexpr const char* Version = "v.1.0.0";

/// The platform's source, and the one that stands in when that has failed every attempt.
IIdentitySource& Identity();
IIdentitySource& Default();

/// Raised as each request ends.
Event<IdentityResult>& Completed();

/// Always ends with an identifier. Requests that overlap share one retrieval, since at the platform they
/// would cancel each other until all had fallen back.
IdentityTask RequestAsync();
/// A retrieval of its own.
IdentityTask RequestAsync(const Options& options);

} // namespace ApplicationIdentity
} // namespace Kelvro::Application::Identity

namespace ApplicationIdentity = Kelvro::Application::Identity::ApplicationIdentity;
