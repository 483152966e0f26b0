/*
 * Checks that ad payments raised on other threads reach the app's subscribers on the main thread,
 * whole and in order. The fixture starts the ads and files each AdRevenuePaid amount under its
 * format; the tests raise payments, step frames to let them through and then look at the amounts.
 */
#include "support/ads_test.hpp"
#include "framework/advertisement/advertising.hpp"
#include "framework/advertisement/banner.hpp"
#include "framework/advertisement/rewarded.hpp"
#include "services/mediation/mediation_client.hpp"
#include "services/services.hpp"

#include <atomic>
#include <thread>

namespace {

using namespace Services;
using testing::ElementsAre;

class ThreadsAdRevenue : public AdsTest {
protected:
    ThreadsAdRevenue() {
        StartAds();
        Advertising::AdRevenuePaid().Subscribe(*app, [this](const std::string&, const AdInfo& info) {
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            paid[info.adFormat].push_back(info.revenue);
        });
    }

    const std::thread::id mainThread = std::this_thread::get_id();
    std::map<std::string, std::vector<double>> paid;
};

TEST_F(ThreadsAdRevenue, TheLocalMediationPaysFromAnotherThreadOnAFixedFrame) {
    // Starts as the main thread, so the last check also fails if nobody ever pays.
    std::thread::id payer = mainThread;
    // This event calls its listener on the thread that raises it, unlike AdRevenuePaid, which
    // arrives on the main thread.
    Advertising::Banner::Events().RevenuePaid.Subscribe(
        *app, [&](const auto&...) { payer = std::this_thread::get_id(); });
    Advertising::Banner::Show();
    Step();
    EXPECT_TRUE(paid.empty());
    Step();
    EXPECT_THAT(paid["BANNER"], ElementsAre(0.0004));
    EXPECT_NE(payer, mainThread);
}

TEST_F(ThreadsAdRevenue, AFloodFromSeveralThreadsArrivesWholeAndInOrderWhileTheGameRuns) {
    constexpr int payments = 100;
    std::atomic<int> threadsAtWork = 2;
    // Declared after the counter, so the jthreads are joined before the counter they use goes.
    std::vector<std::jthread> threads;
    for (const AdFormat format : {AdFormat::Banner, AdFormat::Interstitial}) {
        // The format is copied because the loop variable ends before the thread does; the event is
        // looked up here, on the main thread.
        threads.emplace_back([&, format, &event = Get<IMediationClient>().Callbacks(format).RevenuePaid] {
            for (int i = 0; i < payments; ++i) {
                event.Raise("unit", {"unit", FormatCode(format), "network", "", static_cast<double>(i)});
                std::this_thread::yield();
            }
            --threadsAtWork;
        });
    }
    Advertising::Rewarded::Show(true);
    while (threadsAtWork > 0) {
        Step();
    }
    WatchAd();

    for (const char* format : {"BANNER", "INTER"}) {
        EXPECT_EQ(paid[format].size(), payments);
        EXPECT_TRUE(std::ranges::is_sorted(paid[format]));
    }
    // 100 payments from each of two threads and one for the rewarded ad make 201.
    EXPECT_EQ(Events("ad_revenue", "attribution").size(), 2 * payments + 1);
}

TEST_F(ThreadsAdRevenue, TheAppMayBeKilledWithAPaymentUnderWay) {
    Advertising::Banner::Show();
    Step();
    // One frame after Show the payment has yet to arrive, as the first test shows, so the app goes
    // before it.
    app.reset();
    EXPECT_TRUE(paid.empty());
}

} // namespace
