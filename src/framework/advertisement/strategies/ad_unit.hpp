#pragma once

#include "framework/advertisement/ad_events.hpp"
#include "engine/routines/routine.hpp"

namespace Services {
class IMediationClient;
struct AdCallbacks;
} // namespace Services

namespace ExQiv::Advertisement::Strategies {

/// The ads of one format: it turns the mediation's callbacks into a loaded flag, events and log lines.
/// A flag is always set before its event is raised.
class AdUnit : public Engine::Owner {
public:
    virtual ~AdUnit() = default;

    Services::AdFormat Format() const { return _format; }
    const std::string& Id() const { return _id; }
    bool HasId() const;
    /// "banner", "interstitial" or "rewarded".
    const char* Name() const;

    bool IsLoaded() const { return _isLoaded; }

    /// Keeps an ad of this format loaded for the rest of the run.
    virtual Routine AutoLoadingEnumerator() = 0;

protected:
    AdUnit(Services::AdFormat format, std::string id, AdUnitEvents& events);

    static Services::IMediationClient& Mediation();
    Services::AdCallbacks& Callbacks() const;

    /// Subscribes to the callbacks that all formats have.
    void Listen();
    virtual void OnLoaded(const Services::AdInfo& info) = 0;
    virtual void OnLoadFailed(const Services::AdError& error) = 0;

    /// Logs a line such as "Rewarded ad hidden".
    void LogInfo(const std::string& happening) const;
    void LogWarning(const std::string& happening) const;
    /// `Name` as a sentence begins with it.
    std::string Title() const;

    bool _isLoaded = false;

private:
    Services::AdFormat _format;
    std::string _id;
    AdUnitEvents& _events;
};

} // namespace ExQiv::Advertisement::Strategies
