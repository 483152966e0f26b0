/*
 * Turns the provider's callbacks into a task and limits how long it is waited for. `RequestAsync`
 * refuses at once if a request is running or there is no provider. Otherwise `Request` races the
 * provider's answer against a token that joins the caller's cancellation with the time limit. Bad
 * identifiers, provider errors, timeouts and cancellation come back as failed results.
 */
#include "framework/identity/android_identity.hpp"

#include "framework/identity/tasks.hpp"
#include "framework/identity/time_span_text.hpp"
#include "services/app_id/app_id_provider.hpp"
#include "services/services.hpp"
#include "engine/host/app.hpp"

namespace Kelvro::Application::Identity {
namespace {

using namespace Common::Async;

// Works on its own copy, from which the Unicode dashes are cut as whole strings, because the last
// search compares single bytes. "0000-0000" and an empty text are invalid, while "0000-0001" is
// valid.
bool IsValid(std::string identifier) {
    for (const std::string_view dash : {"\u2010", "\u2011", "\u2012", "\u2013", "\u2014", "\u2015"}) {
        for (auto at = identifier.find(dash); at != std::string::npos; at = identifier.find(dash, at)) {
            identifier.erase(at, dash.size());
        }
    }
    return identifier.find_first_not_of("0- \t\n\v\f\r") != std::string::npos;
}

IdentityTask AskProvider() {
    const IdentityTask answer;
    // Both callbacks hold the task, so an answer can still arrive after this function has
    // returned.
    const auto onSuccess = [answer](const std::string& identifier) {
        answer.Complete(IsValid(identifier) ? IdentityResult::Success(identifier)
                                            : IdentityResult::Failure("[" + identifier + "] is invalid"));
    };
    const auto onError = [answer](const std::string& error) {
        answer.Complete(IdentityResult::Failure(error.empty() ? "Unknown error" : error));
    };
    try {
        Services::Get<Services::IAppIdProvider>().GetAppId(onSuccess, onError);
    } catch (const std::exception& error) {
        // Takes the same path as an error from the provider, so the task ends even if the call
        // itself throws.
        onError(std::string("Java invocation failed: ") + error.what());
    }
    return answer;
}

Routine Request(IdentityTask task, CancellationToken token, Timeout timeout) {
    CancellationSource limit(token);
    if (timeout) {
        limit.CancelAfter(*timeout);
    }
    const IdentityTask answer = Tasks::WithCancellation(AskProvider(), limit.Token());
    co_await answer.Completion();
    try {
        task.Complete(answer.Result());
    } catch (const OperationCanceledException&) {
        // If the caller's token has not fired, the time limit has, and so `timeout` surely has a
        // value here.
        task.Complete(IdentityResult::Failure(token.IsCancellationRequested()
                                                  ? "Operation cancelled"
                                                  : "Timeout (" + Common::TimeSpanText(*timeout) + ")"));
    }
}

IdentityTask Refuse(std::string why) {
    return IdentityTask().Complete(IdentityResult::Failure(std::move(why)));
}

} // namespace

IdentityTask AndroidIdentity::RequestAsync(CancellationToken token, Timeout timeout) {
    // A cancelled request counts as running until its routine notices at a later poll, so one that
    // follows at once can be refused.
    if (_lastRequest && !_lastRequest->IsCompleted()) {
        return Refuse("[RequestAsync] is already running");
    }
    if (!Services::Find<Services::IAppIdProvider>()) {
        const Engine::Host& activity = Engine::App::Current().GetHost();
        return Refuse(
            fmt::format("Failed to initialize [AndroidIdentity] - [_activity]: [{}], [_provider]: []]",
                        Engine::ShortTypeName(typeid(activity))));
    }
    _lastRequest = Tasks::Run<IdentityResult>(Request, std::move(token), timeout);
    return *_lastRequest;
}

} // namespace Kelvro::Application::Identity
