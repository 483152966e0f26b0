/*
 * Hands requests to the platform's source under a fresh token, and turns exceptions from it into
 * failed results.
 */
#include "framework/identity/platform_identity.hpp"

#include "framework/identity/tasks.hpp"

namespace Kelvro::Application::Identity {
namespace {

Routine ErrorAsFailure(IdentityTask task, IdentityTask request) {
    co_await request.Completion();
    try {
        // `Result()` throws if the request's task has failed.
        task.Complete(request.Result());
    } catch (const std::exception& error) {
        task.Complete(IdentityResult::Failure(error.what()));
    }
}

} // namespace

IdentityTask PlatformIdentity::RequestAsync(CancellationToken token, Timeout timeout) {
    // Must come before the replacement, after which the old token could no longer be fired from
    // here.
    _lastRequest.Cancel();
    _lastRequest = Common::Async::CancellationSource(std::move(token));
    return Common::Async::Tasks::Run<IdentityResult>(ErrorAsFailure,
                                                     _source.RequestAsync(_lastRequest.Token(), timeout));
}

} // namespace Kelvro::Application::Identity
