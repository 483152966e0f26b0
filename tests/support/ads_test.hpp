#pragma once

#include "support/ui_test.hpp"
#include "engine/core/json.hpp"

#include <nlohmann/json.hpp>

/// The ads on the local services, without the game. Set `remote`, `services` and `mediation`, then
/// `StartAds`.
class AdsTest : public UiTest {
protected:
    AdsTest();

    /// Runs the start-up steps, and waits until the first ads have had time to load.
    void StartAds();

    /// Fails the test when there is no such widget to tap.
    void TapWidget(const std::string& name);
    /// Waits the ad on screen out, closes it, and lets the next one load.
    void WatchAd();

    /// The parameters of each event of that name that a service was sent.
    std::vector<Json> Events(const std::string& name, const std::string& service = "analytics") const;
    /// One parameter of each of them.
    std::vector<Json> Values(const std::string& name, const std::string& parameter,
                             const std::string& service = "analytics") const;

    Json remote = Json::object();
    Json services = Json::object();
    /// The settings of the mediation's start-up step, at first the shipped ones.
    Json mediation;
};
