#pragma once

#include "framework/advertisement/ad_events.hpp"
#include "framework/advertisement/ad_show_result.hpp"
#include "engine/routines/routine.hpp"

#include <limits>

namespace ExQiv::Advertisement {

/// Runs the shows of the interstitial or of the rewarded video: holds game time, reports each step to
/// analytics, and remembers how the last one went.
class FullScreenShows final {
public:
    /// So long ago that any interval has passed since.
    static constexpr double Never = std::numeric_limits<float>::lowest();

    FullScreenShows(Services::AdFormat format, FullScreenAdEvents& events, double lastShowedTime);

    bool IsShowing() const { return _isShowing; }
    AdShowResult LastShowResult() const { return _lastShowResult; }
    /// The real time at which the last ad that counts was closed: any interstitial, or a video that paid.
    double LastShowedTime() const { return _lastShowedTime; }

    Routine ShowEnumerator(bool stopTimeWhenShowing, std::string placement, bool showOnlyIfLoaded);

private:
    struct Watch;

    bool IsRewarded() const { return _format == Services::AdFormat::Rewarded; }
    void Follow(Watch& watch);
    void OnHidden(const Watch& watch, const Services::AdInfo& info);

    Services::AdFormat _format;
    FullScreenAdEvents& _events;
    double _lastShowedTime;
    AdShowResult _lastShowResult = AdShowResult::None;
    bool _isShowing = false;
};

/// Whether at least `seconds` of real time have passed since the real time `moment`.
bool HasElapsed(float seconds, double moment);

} // namespace ExQiv::Advertisement
