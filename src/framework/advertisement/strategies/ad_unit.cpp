/*
 * Common ground of the ad formats: it listens to the mediation's callbacks for its format, keeps
 * the loaded flag, calls the hooks of the derived class and raises the game's events. A derived
 * class has to call Listen before any of this happens.
 */
#include "framework/advertisement/strategies/ad_unit.hpp"

#include "framework/advertisement/ad_log.hpp"
#include "toolkit/extensions/strings.hpp"
#include "services/mediation/mediation_client.hpp"
#include "services/services.hpp"

namespace ExQiv::Advertisement::Strategies {

using namespace Services;

// The events are held by reference and must outlive the unit.
AdUnit::AdUnit(AdFormat format, std::string id, AdUnitEvents& events)
    : _format(format), _id(std::move(id)), _events(events) {}

bool AdUnit::HasId() const {
    return !Extensions::IsBlank(_id);
}

// The order of the names must follow the values of AdFormat, which serve as the index; a value
// beyond the third throws instead of reading past the end.
const char* AdUnit::Name() const {
    return std::array{"banner", "interstitial", "rewarded"}.at(static_cast<std::size_t>(_format));
}

std::string AdUnit::Title() const {
    std::string title = Name();
    title.front() = static_cast<char>(std::toupper(title.front()));
    return title;
}

IMediationClient& AdUnit::Mediation() {
    return Get<IMediationClient>();
}

AdCallbacks& AdUnit::Callbacks() const {
    return Mediation().Callbacks(_format);
}

// Callbacks are picked by format alone; the id that comes with them is passed on without being
// compared to the unit's own.
void AdUnit::Listen() {
    AdCallbacks& callbacks = Callbacks();
    callbacks.Loaded.Subscribe(*this, [this](const std::string& id, const AdInfo& info) {
        _isLoaded = true;
        // The hook runs between flag and event, so the derived class has dealt with the new ad
        // before any listener hears of it.
        OnLoaded(info);
        _events.Loaded.Raise(id, info);
    });
    callbacks.LoadFailed.Subscribe(*this, [this](const std::string& id, const AdError& error) {
        _isLoaded = false;
        // Same order as for a loaded ad: listeners are told after the derived class has reacted to
        // the failure.
        OnLoadFailed(error);
        _events.LoadFailed.Raise(id, error);
    });
    callbacks.Clicked.Subscribe(*this, [this](const std::string& id, const AdInfo& info) {
        _events.Clicked.Raise(id, info);
        LogInfo("clicked: " + id);
    });
    // Off the main thread: nothing but passing it on.
    callbacks.RevenuePaid.Subscribe(
        *this, [this](const std::string& id, const AdInfo& info) { _events.RevenuePaid.Raise(id, info); });
}

void AdUnit::LogInfo(const std::string& happening) const {
    Log::Info(LogModule, fmt::format("{} ad {}", Title(), happening));
}

void AdUnit::LogWarning(const std::string& happening) const {
    Log::Warning(LogModule, fmt::format("{} ad {}", Title(), happening));
}

} // namespace ExQiv::Advertisement::Strategies
