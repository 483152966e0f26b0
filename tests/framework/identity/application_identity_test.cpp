/*
 * Checks how an application identifier is obtained from a provider that may answer, fail, stay
 * silent or throw. Each test installs a provider, starts a request and steps frames until the
 * request completes. A request that runs out of attempts or is cancelled still completes
 * successfully, with the engine's device identifier as its result, so the log is what tells the
 * cases apart.
 */
#include "support/app_test.hpp"
#include "framework/identity/application_identity.hpp"
#include "services/local/device/local_app_id_provider.hpp"
#include "services/services.hpp"
#include "engine/core/time.hpp"
#include "engine/storage/identifiers.hpp"

namespace {

using namespace Kelvro::Application::Identity;
using Services::IAppIdProvider;
using Callback = IAppIdProvider::Callback;
using Script = std::function<void(Callback onSuccess, Callback onError)>;

// Runs the script inside GetAppId, so an answer, an error or an exception reaches the requester
// before the call returns. A script that calls neither callback stands for a provider that is
// silent.
struct ScriptedProvider final : IAppIdProvider {
    explicit ScriptedProvider(Script script) : script(std::move(script)) {}
    void GetAppId(Callback onSuccess, Callback onError) override { script(onSuccess, onError); }

    Script script;
};

class ApplicationIdentityTest : public AppTest {
protected:
    static void Provide(Script script) {
        Services::Provide<IAppIdProvider>(std::make_unique<ScriptedProvider>(std::move(script)));
    }

    // The frame limit keeps a request that hangs from blocking the test run. The success check
    // applies to fallback results too.
    std::string Await(const IdentityTask& request) {
        for (int frame = 0; frame < 200 && !request.IsCompleted(); ++frame) {
            Step();
        }
        EXPECT_TRUE(request.Result().isSuccess);
        return request.Result().result;
    }
};

TEST_F(ApplicationIdentityTest, EveryFailureEndsInTheFallbackAfterThreeAttempts) {
    // Each pair holds the logged reason and the behaviour that causes it. Identifiers made of
    // zeros are refused whichever dash separates them, and an empty error text is logged as
    // "Unknown error".
    const std::vector<std::pair<std::string, Script>> cases = {
        {"Timeout (00:00:00.5000000)", [](Callback, Callback) {}},
        {"[0000-0000] is invalid", [](Callback answer, Callback) { answer("0000-0000"); }},
        {"[0\u2014 0] is invalid", [](Callback answer, Callback) { answer("0\u2014 0"); }},
        {"Unknown error", [](Callback, Callback fail) { fail(""); }},
        {"Java invocation failed: gone", [](Callback, Callback) { throw std::runtime_error("gone"); }},
    };
    // With game time stopped, the half-second timeout can expire only if it is measured in
    // unscaled time.
    Engine::Time::SetScale(0);
    for (const auto& [message, script] : cases) {
        Provide(script);
        EXPECT_EQ(Await(ApplicationIdentity::RequestAsync()), Engine::DeviceUniqueIdentifier()) << message;
        EXPECT_TRUE(WasLogged("[ApplicationIdentity]: (3) " + message)) << message;
    }
    EXPECT_FALSE(WasLogged("(4)"));
}

TEST_F(ApplicationIdentityTest, AFailedAttemptIsRetriedUnlessNoRetriesAreWanted) {
    int calls = 0;
    // The first call fails and later ones answer, so resetting the counter makes the next request
    // fail first again.
    Provide([&](Callback answer, Callback fail) { ++calls == 1 ? fail("busy") : answer("a-1"); });
    EXPECT_EQ(Await(ApplicationIdentity::RequestAsync()), "a-1");

    calls = 0;
    EXPECT_EQ(Await(ApplicationIdentity::RequestAsync({.retryAttempts = 0})),
              Engine::DeviceUniqueIdentifier());
    // Without retries the one failure leads straight to the fallback, and the provider is not
    // asked a second time.
    EXPECT_EQ(calls, 1);
}

TEST_F(ApplicationIdentityTest, TheCallersTokenEndsAWaitWithoutATimeOut) {
    Provide([](Callback, Callback) {});
    Kelvro::Common::Async::CancellationSource source;
    // Without a timeout the silent provider is waited for indefinitely. Three default attempts of
    // 0.5 seconds would be over well within the 5 seconds waited below.
    const IdentityTask request =
        ApplicationIdentity::RequestAsync({.timeout = std::nullopt, .token = source.Token()});
    Wait(5);
    EXPECT_FALSE(request.IsCompleted());

    source.Cancel();
    EXPECT_EQ(Await(request), Engine::DeviceUniqueIdentifier());
    EXPECT_TRUE(WasLogged("(1) Operation cancelled"));
}

TEST_F(ApplicationIdentityTest, OverlappingRequestsAndLaterRunsAllGetTheSameIdentifier) {
    std::vector<std::string> identifiers;
    for (int run = 0; run < 2; ++run) {
        Restart();
        Services::Provide<IAppIdProvider>(std::make_unique<Services::Local::LocalAppIdProvider>());
        // Subscribed anew in each run, after the restart. Both overlapping requests raise the
        // event, so two runs give 2 x 2 = 4 identifiers.
        ApplicationIdentity::Completed().Subscribe(
            *app, [&](const IdentityResult& id) { identifiers.push_back(id.result); });
        const IdentityTask first = ApplicationIdentity::RequestAsync();
        const IdentityTask second = ApplicationIdentity::RequestAsync();
        EXPECT_EQ(Await(first), Await(second));
        EXPECT_FALSE(WasLogged("fallback"));
    }
    // Equality across the runs shows that the provider's identifier outlives a restart.
    EXPECT_THAT(identifiers, testing::AllOf(testing::SizeIs(4), testing::Each(identifiers.at(0))));
}

} // namespace
