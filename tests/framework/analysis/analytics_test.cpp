/*
 * Sends analytics events and compares what each service receives with the exact text expected. An
 * event is filled with its own parameters first, then the common ones, then those of registered
 * setters, and only then goes out. The checks read the recorded events and the last log line.
 */
#include "support/framework_test.hpp"
#include "framework/analysis/analytics.hpp"
#include "services/mediation/ad_info.hpp"

#include <nlohmann/json.hpp>

namespace {

using namespace ExQiv::Analysis;
using namespace testing;
using AnalyticsTest = FrameworkTest;

struct Setter final : IGlobalParametersSetter {
    void SetParameters(AnalyticsEvent& event) override { event.WithParameter("level_count", 4); }
};

TEST_F(AnalyticsTest, GlobalParametersFollowTheEventsOwn) {
    // Held by pointer so that the test can end the setter's life half-way through.
    auto setter = std::make_unique<Setter>();
    Analytics::RegisterCustomGlobalParametersSetter(*setter);
    // Registering the same setter twice must count once; a second run would add level_count again,
    // and duplicate names throw.
    Analytics::RegisterCustomGlobalParametersSetter(*setter);
    Wait(2.5f);
    Analytics::SendSettingsAction("sound_True");
    // The 2.5 seconds waited appear as a playtime of 2, in whole seconds. The quotes around
    // default are part of the value.
    EXPECT_EQ(Events().at(0).dump(),
              R"({"service":"analytics","name":"settings","params":{"action":"sound_True",)"
              R"("playtime":2,"ab_group":"\"default\"","level_count":4}})");
    EXPECT_EQ(log.back(),
              "[Analysis] Analytics event was sent to Firebase: { Name : settings, Parameters : { "
              "action : sound_True, playtime : 2, ab_group : \"default\", level_count : 4 } }");

    EXPECT_THAT(
        [] { Analytics::Firebase::SendEvent(AnalyticsEvent("x").WithParameter("level_count", 1)); },
        ThrowsMessage<std::invalid_argument>(StrEq("Parameter with name level_count already exist.")));
    EXPECT_THAT(Events("x"), IsEmpty());

    // The setter is destroyed without being unregistered, and later events must simply lack its
    // parameter.
    setter.reset();
    Analytics::SendOpenWindow("shop");
    EXPECT_FALSE(Events("open_window").at(0).contains("level_count"));
}

TEST_F(AnalyticsTest, RevenueGoesToEveryServiceUnlessItIsNegative) {
    // A negative amount is dropped for all services, leaving only the log line.
    Analytics::SendAdRevenue({"unit", "INTER", "network", "level_win", -0.5});
    EXPECT_THAT(Events(), IsEmpty());
    EXPECT_EQ(log.back(), "[Analysis] Sending analytics ad revenue event was canceled, because ad revenue is "
                          "below zero. Revenue: -0.5");

    Analytics::SendAdRevenue({"unit", "INTER", "network", "level_win", 0.004});
    EXPECT_EQ(Events("purchase").at(0)["value"], 0.004);
    EXPECT_EQ(Events("ad_impression").at(0)["ad_source"], "network");
    EXPECT_EQ(Events("ad_revenue").at(0)["revenue"], 0.004);
    // Rounding 0.004 to the nearest cent would give 0, but this service receives 0.01; the others
    // keep the exact amount.
    EXPECT_EQ(
        Events("fb_mobile_purchase").at(0).dump(),
        R"({"fb_content_type":"INTER","fb_content_id":"network","fb_currency":"USD","value_to_sum":0.01})");
}

TEST_F(AnalyticsTest, OnlyMilestonesReachAttributionAndByNameAlone) {
    // Of these levels only 29 and 2000 are milestones. The level is part of the event's name, so
    // the parameters stay empty.
    for (const int level : {5, 29, 2000, 2001}) {
        Analytics::SendLevelCompleted(level);
    }
    // Calling the service directly skips the milestone check: level 5 goes out, with its number
    // sent as text.
    Analytics::AppsFlyer::SendNewLevel(5);
    EXPECT_EQ(Json(Events()).dump(),
              R"([{"service":"attribution","name":"Complete_level_29","params":{}},)"
              R"({"service":"attribution","name":"Complete_level_2000","params":{}},)"
              R"({"service":"attribution","name":"new_level","params":{"level_number":"5"}}])");
}

} // namespace
