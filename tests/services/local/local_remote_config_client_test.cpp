/*
 * Drives the local remote config client against loopback servers and files, and checks which
 * values it serves after a fetch, a failure or a restart. Connect replaces the client, which
 * stands for a restart, while the app's data stays. Fetched values show only after Activate.
 */
#include "support/app_test.hpp"
#include "support/loopback_server.hpp"
#include "services/local/remote_config/local_remote_config_client.hpp"
#include "engine/network/download.hpp"

namespace {

using namespace Services;
using namespace Services::Local;
using namespace std::chrono_literals;

class RemoteConfigClientTest : public AppTest {
protected:
    void Connect(const std::string& url, RemoteConfigSettings chosen, bool frameWaits = true) {
        client.emplace(url, frameWaits);
        Succeeds(client->SetSettings(chosen));
    }

    /// Also checks that the answer comes on a fixed, later frame.
    bool Succeeds(const Task& task) {
        // The task must still be open after two frames and done after the third, whether it
        // succeeded or failed.
        Step(2);
        EXPECT_FALSE(task.IsCompleted());
        Step();
        EXPECT_TRUE(task.IsCompleted());
        return !task.IsFaulted();
    }

    std::string FetchValue() {
        // The result of the fetch is ignored, so after a failure this returns the value that was
        // activated before.
        Succeeds(client->Fetch());
        Succeeds(client->Activate());
        return client->AllValues()["key"].text;
    }

    std::optional<LocalRemoteConfigClient> client;
};

TEST_F(RemoteConfigClientTest, AServersValuesAreServedOnceActivatedAndThenWhileItFails) {
    const LoopbackServer good("HTTP/1.0 200 OK\r\n\r\n{\"key\": \"served\"}");
    Connect(good.Url(), {});
    EXPECT_TRUE(Succeeds(client->Fetch()));
    EXPECT_FALSE(client->AllValues().contains("key"));
    Succeeds(client->Activate());

    data.Write("secret.json", R"({"key": "secret"})");
    // Following this redirect would read a local file and give "secret" in place of "served".
    const std::string redirect =
        "HTTP/1.0 302 Found\r\nLocation: " + Engine::FileUrl(data.Path() / "secret.json");
    for (const std::string& reply : {std::string("HTTP/1.0 500 Oops\r\n\r\n{}"), redirect + "\r\n\r\n"}) {
        const LoopbackServer bad(reply);
        Connect(bad.Url(), {});
        EXPECT_EQ(FetchValue(), "served");
    }
}

TEST_F(RemoteConfigClientTest, ASilentServerCostsTheTimeOutAndHoldsNoFrameOfARealRun) {
    const LoopbackServer silent("");
    Connect(silent.Url(), {.fetchTimeout = 50ms});
    EXPECT_FALSE(Succeeds(client->Fetch()));

    // With frameWaits off, the frames must go by although the server never answers and the
    // time-out is an hour.
    Connect(silent.Url(), {.fetchTimeout = 1h}, false);
    const Task fetch = client->Fetch();
    Step(20);
    EXPECT_FALSE(fetch.IsCompleted());
}

TEST_F(RemoteConfigClientTest, NoFetchIsMadeWithinTheMinimumIntervalEvenAfterARestart) {
    // The space, '#' and '%' have to survive being turned into a URL.
    const std::string file = "odd name #1%.json";
    const RemoteConfigSettings hourly{.minimumFetchInterval = 1h};
    data.Write(file, R"({"key": 1})");
    Connect(Engine::FileUrl(data.Path() / file), hourly);
    EXPECT_EQ(FetchValue(), "1");

    data.Write(file, R"({"key": 2})");
    Connect(Engine::FileUrl(data.Path() / file), hourly);
    // The file already holds 2, but the new client must keep to the hour that the old one began.
    EXPECT_EQ(FetchValue(), "1");
    app->Step(3600);
    EXPECT_EQ(FetchValue(), "2");
}

} // namespace
