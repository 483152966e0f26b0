/*
 * Gets the identifier from the platform's source, with retries, and turns to the default source
 * when they are used up. `Retrieve` makes the attempts, while `Announce` waits for a retrieval,
 * raises `Completed` and then completes the caller's own task. Callers without options who overlap
 * thus share a retrieval, but each has its own task and its own event.
 */
#include "framework/identity/application_identity.hpp"

#include "framework/identity/default_identity.hpp"
#include "framework/identity/platform_identity.hpp"
#include "framework/identity/tasks.hpp"
#include "framework/identity/time_span_text.hpp"
#include "engine/core/debug.hpp"
#include "engine/core/time.hpp"
#include "engine/core/type_name.hpp"

namespace Kelvro::Application::Identity::ApplicationIdentity {
namespace {

namespace Tasks = Common::Async::Tasks;

struct State {
    PlatformIdentity identity;
    DefaultIdentity fallback;
    Event<IdentityResult> completed;
    std::optional<IdentityTask> sharedRetrieval;
};

void Log(const std::string& message) {
    Engine::Debug::Log("[ApplicationIdentity]: " + message);
}

Routine Retrieve(IdentityTask task, Options options) {
    // Zero or a negative number still gives one attempt.
    const int attempts = std::max(options.retryAttempts, 1);
    const double start = Engine::Time::UnscaledNow();
    // With the default options, three attempts of 500 ms and two waits of 100 ms take about 1.7
    // seconds before the fallback.
    for (int attempt = 1; attempt <= attempts; ++attempt) {
        const IdentityTask request = Identity().RequestAsync(options.token, options.timeout);
        co_await request.Completion();
        if (request.Result().isSuccess) {
            const std::chrono::duration<double> elapsed(Engine::Time::UnscaledNow() - start);
            Log(request.Result().result);
            Log("Time to retrieve identity: " + Common::TimeSpanText(elapsed));
            task.Complete(request.Result());
            co_return;
        }
        Log(fmt::format("({}) {}", attempt, request.Result().message));
        // The last failure goes straight to the fallback, without a wait.
        if (attempt < attempts) {
            co_await WaitForSeconds(std::chrono::duration<float>(options.retryInterval).count(), true);
        }
    }
    Log(fmt::format(
        "Failed to request application identity after {} attempts. [{}] was requested as fallback", attempts,
        Engine::ShortTypeName(typeid(DefaultIdentity))));
    // `DefaultIdentity` ignores both arguments, so a cancelled token, which makes the attempts
    // fail, does not stop this one.
    const IdentityTask fallback = Default().RequestAsync(options.token, options.timeout);
    co_await fallback.Completion();
    task.Complete(fallback.Result());
}

Routine Announce(IdentityTask task, IdentityTask retrieval) {
    co_await retrieval.Completion();
    // Listeners are told before the caller's task completes.
    Completed().Raise(retrieval.Result());
    task.Complete(retrieval.Result());
}

} // namespace

IIdentitySource& Identity() {
    return Engine::Static<State>().identity;
}

IIdentitySource& Default() {
    return Engine::Static<State>().fallback;
}

Event<IdentityResult>& Completed() {
    return Engine::Static<State>().completed;
}

IdentityTask RequestAsync() {
    auto& retrieval = Engine::Static<State>().sharedRetrieval;
    // Only a running retrieval is shared. After it has ended, the next call asks the platform
    // afresh, whatever the earlier result was.
    if (!retrieval || retrieval->IsCompleted()) {
        retrieval = Tasks::Run<IdentityResult>(Retrieve, Options());
    }
    return Tasks::Run<IdentityResult>(Announce, *retrieval);
}

IdentityTask RequestAsync(const Options& options) {
    return Tasks::Run<IdentityResult>(Announce, Tasks::Run<IdentityResult>(Retrieve, options));
}

} // namespace Kelvro::Application::Identity::ApplicationIdentity
