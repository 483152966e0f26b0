/*
 * Gathers what the single senders share: global parameters, the log line, and calls that reach
 * several services. Setters registered here are asked for their parameters each time
 * AddGlobalParameters runs. SendVideoAdsAvailable stores the placement that SendAdRevenue later
 * hands to AirfluxService, so the order of these two calls decides which placement is reported.
 */
#include "framework/analysis/analytics.hpp"

#include "framework/advertisement/airflux_service.hpp"
#include "framework/analysis/ad_revenue.hpp"
#include "framework/analysis/analytics_configuration.hpp"
#include "framework/core/runtime_resource_container.hpp"
#include "framework/core/session_info.hpp"
#include "framework/logging/log.hpp"
#include "framework/parameterization/configs.hpp"
#include "services/mediation/ad_info.hpp"
#include "engine/core/ref.hpp"
#include "engine/host/app.hpp"

#include <fmt/format.h>

namespace ExQiv::Analysis::Analytics {
namespace {

struct State {
    std::string lastPlacement;
    std::vector<Ref<IGlobalParametersSetter>> customGlobalParametersSetters;
};

std::vector<Ref<IGlobalParametersSetter>>& Setters() {
    return Engine::Static<State>().customGlobalParametersSetters;
}

int WholeSecondsPlayed() {
    // The stored time may be any number.
    return static_cast<int>(std::clamp<double>(Core::SessionInfo::TotalPlayTime(), INT_MIN, INT_MAX));
}

} // namespace

void TryLogEvent(std::string_view sdk, const AnalyticsEvent& analyticsEvent) {
    Log::Info("Analysis",
              fmt::format("Analytics event was sent to {0}: {1}", sdk, analyticsEvent.ToString()));
}

void AddGlobalParameters(AnalyticsEvent& analyticsEvent) {
    analyticsEvent.WithParameter("playtime", WholeSecondsPlayed())
        .WithParameter("ab_group", Configs::Get(ConfigsNames::ABGroup).AsString());
    // Walks a copy, so a setter may register or unregister setters while it is being called. A
    // parameter name that the event already has makes AnalyticsEvent throw, so setters must not
    // reuse "playtime", "ab_group" or each other's names.
    for (const auto& setter : std::vector(Setters())) {
        if (setter) {
            setter->SetParameters(analyticsEvent);
        }
    }
}

void RegisterCustomGlobalParametersSetter(IGlobalParametersSetter& setter) {
    // A setter listed twice would add the same names twice, and the second round would throw.
    if (std::ranges::count(Setters(), Ref<IGlobalParametersSetter>(setter)) == 0) {
        Setters().emplace_back(setter);
    }
}

void UnregisterCustomGlobalParametersSetter(IGlobalParametersSetter& setter) {
    std::erase(Setters(), Ref<IGlobalParametersSetter>(setter));
}

void SendTechData() {
    const Engine::SystemInfo system = Engine::App::Current().GetHost().GetSystemInfo();
    Firebase::SendTechData(system.memoryMegabytes, system.graphicsDeviceName, system.processorType,
                           system.processorCount, system.processorMegahertz, system.resolution,
                           system.dotsPerInch);
}

void SendVideoAdsAvailable(const std::string& adType, const std::string& placement, bool isLoaded) {
    Engine::Static<State>().lastPlacement = placement;
    Firebase::SendVideoAdsAvailable(adType, placement, isLoaded);
}

void SendAdRevenue(const Services::AdInfo& adInfo) {
    // Checked once for all services; the Force variants skip their own check, so a negative
    // revenue leaves one log line instead of one for each service.
    if (AdRevenue::MayBeSent(adInfo)) {
        Firebase::ForceSendAdRevenue(adInfo);
        AppsFlyer::ForceSendAdRevenue(adInfo);
        Facebook::ForceSendAdRevenue(adInfo);
        Advertisement::AirfluxService::TrackAdImpression(adInfo, Engine::Static<State>().lastPlacement);
    }
}

void CheckConditionsAndSendLevelCompleted(bool isMainMode, int levelNumber) {
    using Logging::ScriptableObjects::AnalyticsConfiguration;
    const auto& levels = Core::RuntimeResourceContainer::Get<AnalyticsConfiguration>().controlLevelNumbers;
    // AppsFlyer::SendLevelCompleted then applies its own milestone list, so a level must be in
    // both. Level 7 is sent if configured; level 5 is not, even if configured.
    if (isMainMode && std::ranges::count(levels, levelNumber) > 0) {
        SendLevelCompleted(levelNumber);
    }
}

} // namespace ExQiv::Analysis::Analytics
