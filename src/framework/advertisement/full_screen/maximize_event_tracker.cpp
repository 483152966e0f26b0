/*
 * Measures how long the app was without focus and, on return, may start a routine that shows an
 * interstitial. `OnApplicationFocus` makes the first checks: the trigger, the reason for leaving,
 * the time away and the interval. The routine then waits, checks again, may show a notice, and
 * checks once more before the ad. The repeated checks are needed because ads can load, start or be
 * forbidden during each wait.
 */
#include "framework/advertisement/full_screen/maximize_event_tracker.hpp"

#include "framework/advertisement/ad_log.hpp"
#include "framework/advertisement/full_screen/full_screen_shows.hpp"
#include "framework/advertisement/interstitial.hpp"
#include "framework/advertisement/interstitial_triggers.hpp"
#include "framework/advertisement/rewarded.hpp"
#include "framework/core/application_focus_tracker.hpp"
#include "framework/parameterization/configs.hpp"
#include "toolkit/extensions/strings.hpp"
#include "engine/core/time.hpp"

namespace ExQiv::Advertisement {
namespace {

using namespace Advertising;
using namespace Core::ApplicationFocus;
using namespace Parameterization;
using Interstitial::Triggers;

std::vector<std::string> ReadIgnoreFocusReasons() {
    try {
        return Configs::Get(ConfigsNames::InterstitialAdsMaximizeAppIgnoreFocusReasons)
            .AsDeserializedObject<std::vector<std::string>>();
    } catch (const std::exception& error) {
        // A list that can't be read is treated as empty, so a bad remote value costs only the
        // extra reasons and not the whole tracker.
        Log::Error(LogModule, fmt::format("No reason for leaving the app is ignored: {}", error.what()));
        return {};
    }
}

bool IsInterstitialsIntervalNotReady() {
    // When the setting is off the interval is not consulted, and this never blocks a show.
    return Configs::Read(ConfigsNames::InterstitialAdsMaximizeAppDependsOnInterstitialsInterval,
                         &ConfigValue::AsBool) &&
           !Interstitial::IsDelayIntervalsArePassed();
}

bool IsInterstitialShowingBlocked() {
    return Interstitial::IsShowing() || Rewarded::IsShowing() || !Interstitial::IsLoaded() ||
           !Interstitial::IsAllowed();
}

Routine ShowInterstitial(std::string placement) {
    co_await WaitForSeconds(
        Configs::Read(ConfigsNames::InterstitialAdsMaximizeAppActivationDelay, &ConfigValue::AsFloat));
    // The interval is tested again because another ad may have been shown during the delay.
    if (IsInterstitialsIntervalNotReady() || IsInterstitialShowingBlocked()) {
        co_return;
    }
    if (Triggers::Notice::AllowedToShow() && Triggers::Notice::HasMaximizeApp()) {
        co_await Interstitial::ShowNotice(true);
    }
    // The notice takes time too, so an ad that was ready before it may be blocked by now.
    if (!IsInterstitialShowingBlocked()) {
        Interstitial::Show(true, placement);
    }
}

} // namespace

MaximizeEventTracker::MaximizeEventTracker(const std::string& placement)
    : _maximizeEventInterstitialPlacement(Extensions::IsBlank(placement) ? "" : placement),
      _ignoreFocusReasons(ReadIgnoreFocusReasons()) {}

void MaximizeEventTracker::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) {
        // Real time is used because a full-screen ad can set the time scale to 0.
        _unfocusStartTime = Engine::Time::UnscaledNow();
        return;
    }
    if (!Triggers::HasMaximizeApp() || IsReturnIgnored()) {
        return;
    }
    const float activationTime =
        Configs::Read(ConfigsNames::InterstitialAdsMaximizeAppActivationTime, &ConfigValue::AsFloat);
    // With an activation time of 10, leaving at 100 and returning at 105 shows nothing, while
    // returning at 112 passes this test.
    if (HasElapsed(activationTime, _unfocusStartTime) && !IsInterstitialsIntervalNotReady()) {
        StartRoutine(ShowInterstitial(_maximizeEventInterstitialPlacement));
    }
}

bool MaximizeEventTracker::IsReturnIgnored() const {
    const std::string reason = ApplicationFocusTracker::FocusReason();
    // Our own ads are tested apart from the list, so they are ignored even when the list is empty
    // or could not be read.
    return reason == FocusReasonNames::Advertisement || std::ranges::count(_ignoreFocusReasons, reason) > 0;
}

} // namespace ExQiv::Advertisement
