/*
 * Asks the inference service whether to show an interstitial and reports ad impressions and won
 * levels to it. `Initialize` reads the remote switch once and stores the interval; requests and
 * tracking then do nothing while the switch is off. The game's level source should be set before
 * that, since `Initialize` already sends the level as context. The level in requests and
 * impressions counts from 1, while the source counts from 0.
 */
#include "framework/advertisement/airflux_service.hpp"

#include "framework/identity/application_identity.hpp"
#include "framework/parameterization/configs.hpp"
#include "toolkit/extensions/callbacks.hpp"
#include "services/inference/inference_client.hpp"
#include "services/services.hpp"
#include "engine/core/bool_text.hpp"
#include "engine/core/debug.hpp"
#include "engine/core/saturating.hpp"

namespace ExQiv::Advertisement::AirfluxService {
namespace {

using namespace Parameterization;
using namespace Services;
using Engine::Static;
using Extensions::SafeInvoke;

constexpr const char* InterstitialAd = "interstitial_ad";

struct State final : Engine::Owner {
    // Until the game sets its own source, the index reads as 0, so the service is told level 1.
    // The default also spares callers a check for an empty function, which would throw when
    // called.
    std::function<int()> currentLevel = [] { return 0; };
    float interstitialInterval = 0;
    bool isAirfluxEnabled = false;
};

IInferenceClient& Client() {
    return Get<IInferenceClient>();
}

void Report(const std::string& message) {
    Engine::Debug::Log("[AirfluxService] " + message);
}

int LevelNumber() {
    // Index 0 becomes level 1. The sum saturates, so the largest index does not overflow.
    return Engine::SaturatingAdd(Static<State>().currentLevel(), 1);
}

Json Cooldown() {
    // An object keyed by ad type, not a bare number: an interval of 30 is sent as
    // `{"interstitial_ad": 30.0}`.
    return {{InterstitialAd, Static<State>().interstitialInterval}};
}

// Turns the mediation's format code into the service's word for it. A banner counts as "other",
// and a code that matches none of the three gives an empty string.
const char* ConvertToAirfluxAdFormat(const std::string& adFormat) {
    if (adFormat == FormatCode(AdFormat::Interstitial)) {
        return InterstitialAd;
    }
    if (adFormat == FormatCode(AdFormat::Rewarded)) {
        return "rewarded_ad";
    }
    return adFormat == FormatCode(AdFormat::Banner) ? "other" : "";
}

void Track(const char* title, const char* name, const Json& parameters) {
    std::string message = fmt::format("Track {} ", title);
    for (const auto& [key, value] : parameters.items()) {
        // Strings are taken as they are because `dump` would put them in quotes. The other values,
        // such as the nested cooldown, are written as JSON text.
        message += fmt::format("\n{}: {}", key, value.is_string() ? value.get<std::string>() : value.dump());
    }
    Report(message);
    Client().TrackEvent(name, parameters);
}

void SetLevelToContext() {
    Client().SetContext("level", LevelNumber());
}

// Runs as a routine because the identity is requested asynchronously. The user property is set
// only after the request completes, so events tracked before then go out without waiting for it.
Routine SetUserId() {
    const auto request = ApplicationIdentity::RequestAsync();
    co_await request.Completion();
    Client().SetUserProperty("externalUserID", request.Result().result);
}

} // namespace

void SetCurrentLevelSource(std::function<int()> currentLevel) {
    Static<State>().currentLevel = std::move(currentLevel);
}

void EnableStartTracking() {
    Client().StartTracking();
    Report("Start tracking");
}

void Initialize(float interstitialInterval) {
    State& state = Static<State>();
    state.interstitialInterval = interstitialInterval;
    state.isAirfluxEnabled = Configs::Read(ConfigsNames::IsAirfluxEnabled, &ConfigValue::AsBool);
    Report(fmt::format("Airflux enabled - {}", Engine::BoolText(state.isAirfluxEnabled)));
    if (state.isAirfluxEnabled) {
        // The context gets the level as it is at start-up and is not renewed here after a win.
        // Events carry their own `level` for that reason.
        SetLevelToContext();
        StartRoutine(state, SetUserId());
    }
}

bool IsEnabled() {
    return Static<State>().isAirfluxEnabled;
}

// With the gate off this returns without calling back, so a caller that waits for an answer must
// check `IsEnabled` first.
void RequestInferenceInterstitial(const std::string& placement, Action onShowAd, Action onSkipAd,
                                  Action onShowFailed) {
    if (!IsEnabled()) {
        return;
    }
    Report("Request inference interstitial " + placement);
    const Json parameters{{"currency", "USD"},
                          {"adType", InterstitialAd},
                          {"level", LevelNumber()},
                          {"adPlacementID", placement},
                          {"adPlacementType", "static"},
                          {"adPlacementPosition", "stage_end"},
                          {"adCooldownSeconds", Cooldown()}};
    // The callbacks are captured by copy, because the answer can arrive after this function has
    // returned and its parameters are gone. Each outcome runs its one callback before the log line
    // is written.
    Client().RequestInterstitialInference(parameters, [=](const InferenceResult& answer) {
        switch (answer.kind) {
        case InferenceResult::Kind::Show:
            SafeInvoke(onShowAd);
            return Report("AI decided to show ad.");
        case InferenceResult::Kind::Skip:
            SafeInvoke(onSkipAd);
            return Report("AI decided to skip ad.");
        case InferenceResult::Kind::DefaultPolicy:
            SafeInvoke(onShowAd);
            return Report("AI returned default policy. Implementing internal logic.");
        // A failure is kept apart from a skip: `onShowFailed` leaves the choice to the caller.
        case InferenceResult::Kind::Failure:
            SafeInvoke(onShowFailed);
            return Engine::Debug::Log(
                fmt::format("[AirfluxService]Inference request failed: {}. Falling back to default policy.",
                            answer.errorMessage));
        }
    });
}

void TrackAdImpression(const AdInfo& adInfo, const std::string& placement) {
    if (!IsEnabled()) {
        return;
    }
    // Banners are reported under one fixed placement, and the `placement` argument is ignored for
    // them.
    const bool isBanner = adInfo.adFormat == FormatCode(AdFormat::Banner);
    Track("Ad Impression", "airflux.adImpression",
          {{"value", adInfo.revenue},
           {"currency", "USD"},
           {"adType", ConvertToAirfluxAdFormat(adInfo.adFormat)},
           {"adPlacementID", isBanner ? "in-game-banner" : placement},
           {"adPlacementType", "static"},
           {"level", LevelNumber()},
           {"adCooldownSeconds", Cooldown()}});
}

// After winning the first level the source has moved from 0 to 1, and 1 is sent. `LevelNumber`
// would give 2 here, the level that comes next.
void TrackAchieveLevel() {
    if (IsEnabled()) {
        // The index has moved on, which makes it the number of the level just won.
        Track("AchieveLevel", "airflux.achieveLevel", {{"level", Static<State>().currentLevel()}});
    }
}

} // namespace ExQiv::Advertisement::AirfluxService
