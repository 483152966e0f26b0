#pragma once

#include "framework/advertisement/strategies/ad_unit.hpp"
#include "framework/advertisement/strategies/banner_options.hpp"

namespace ExQiv::Advertisement::Strategies {

/// The banner. Once it is created the mediation reloads it by itself.
class BannerAdUnit final : public AdUnit {
public:
    BannerAdUnit(std::string id, BannerOptions options, BannerEvents& events);

    Routine AutoLoadingEnumerator() override;

    bool IsShowed() const { return _isShowed; }
    bool IsExpanded() const { return _isExpanded; }

    void Show();
    void Hide();
    void UpdatePosition(Services::BannerPosition position);
    /// In the mediation's points.
    Engine::Area Layout() const;

private:
    void OnLoaded(const Services::AdInfo& info) override;
    void OnLoadFailed(const Services::AdError& error) override;
    void OnCollapsed(const std::string& id, const Services::AdInfo& info);
    void OnExpanded(const std::string& id, const Services::AdInfo& info);

    void SetCustomRefresh();
    /// Warns of `consequence` when there is none.
    bool RequireId(const char* consequence) const;

    BannerOptions _options;
    BannerEvents& _events;
    bool _isShowed = false;
    bool _isExpanded = false;
};

} // namespace ExQiv::Advertisement::Strategies
