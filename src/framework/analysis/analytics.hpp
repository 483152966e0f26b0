#pragma once

#include "framework/analysis/analytics_events_names.hpp"
#include "framework/analysis/apps_flyer_sender.hpp"
#include "framework/analysis/facebook_sender.hpp"
#include "framework/analysis/firebase_sender.hpp"
#include "engine/core/owner.hpp"

namespace ExQiv::Analysis {

/// Adds parameters of its own to every event that goes to the analytics client, for as long as it lives.
class IGlobalParametersSetter : public Engine::Owner {
public:
    virtual ~IGlobalParametersSetter() = default;

    virtual void SetParameters(AnalyticsEvent& analyticsEvent) = 0;
};

/// The way to the outside analytics services. A program that runs without one sends nothing to it.
namespace Analytics {

/// Writes the log line of a sent event.
void TryLogEvent(std::string_view sdk, const AnalyticsEvent& analyticsEvent);

/// Appends "playtime", "ab_group" and the parameters of the registered setters.
void AddGlobalParameters(AnalyticsEvent& analyticsEvent);
void RegisterCustomGlobalParametersSetter(IGlobalParametersSetter& setter);
void UnregisterCustomGlobalParametersSetter(IGlobalParametersSetter& setter);

using AppsFlyer::SendLevelCompleted;
using Firebase::SendABGroupChanged;
using Firebase::SendOpenWindow;
using Firebase::SendPopup;
using Firebase::SendRateUs;
using Firebase::SendSettingsAction;
using Firebase::SendTechnical;
using Firebase::SendVideoAdsStarted;
using Firebase::SendVideoAdsWatch;

/// Describes this machine.
void SendTechData();

/// Also remembers the placement, for the ad's revenue.
void SendVideoAdsAvailable(const std::string& adType, const std::string& placement, bool isLoaded);

/// Reports a paid impression to every service, unless its revenue is negative.
void SendAdRevenue(const Services::AdInfo& adInfo);

/// Reports a level of the main mode that the analytics configuration lists.
void CheckConditionsAndSendLevelCompleted(bool isMainMode, int levelNumber);

} // namespace Analytics
} // namespace ExQiv::Analysis

namespace Analytics = ExQiv::Analysis::Analytics;
