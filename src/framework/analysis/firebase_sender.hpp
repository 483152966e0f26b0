/*
 * Declares the calls through which game code reports to the analytics client, one function for
 * each kind of report: device data, start-up steps, ad activity, windows, revenue. Callers pass
 * plain values and leave the building of the event to the function, while `SendEvent` takes an
 * event that is already built, which is how the in-game ad reports arrive.
 */
#pragma once

#include "framework/analysis/analytics_event.hpp"
#include "engine/core/math.hpp"

namespace Services {
// A forward declaration is enough because `AdInfo` is only taken by reference here. Code that
// builds one or reads its fields needs the full definition.
struct AdInfo;
}

namespace ExQiv::Analysis {

enum class ABGroupActionType { Add, Remove };
enum class AdWatchResult { Cancelled, Watched, Clicked };

/// Sends to the analytics client.
namespace Analytics::Firebase {

/// Appends the global parameters.
void SendEvent(AnalyticsEvent analyticsEvent);

// The strings and numbers describe the device. The session counting in the application start-up
// queues this report for the first counted session only.
void SendTechData(int ram, const std::string& gpuName, const std::string& cpuName, int cpuCores,
                  int cpuFrequency, Engine::IVec2 screenResolution, float screenDensity);
void SendTechnical(int stepNumber, const std::string& stepName, bool isFirstStart);
void SendABGroupChanged(ABGroupActionType actionType, const std::string& groupName);

void SendVideoAdsAvailable(const std::string& adType, const std::string& placement, bool isLoaded);
void SendVideoAdsStarted(const std::string& adType, const std::string& placement, const std::string& network,
                         bool isStarted);
void SendVideoAdsWatch(const std::string& adType, const std::string& placement, const std::string& network,
                       AdWatchResult watchResult);

void SendRateUs(const std::string& showReason, int selectedStars);
void SendPopup(const std::string& id, const std::string& showReason, const std::string& result);
void SendSettingsAction(const std::string& action);
void SendOpenWindow(const std::string& windowId);

/// Drops a negative revenue.
void SendAdRevenue(const Services::AdInfo& adInfo);
void ForceSendAdRevenue(const Services::AdInfo& adInfo);

} // namespace Analytics::Firebase
} // namespace ExQiv::Analysis
