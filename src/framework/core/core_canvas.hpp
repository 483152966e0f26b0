#pragma once

#include "framework/ui/safe_area_banner_tracker.hpp"

namespace ExQiv::Core::UI {

/// The canvas that lies over every scene and holds the framework's shared screens.
class CoreCanvas final : public Engine::Component {
public:
    /// The part of it that neither a notch nor the banner covers.
    GameObject& Content() const { return _tracker->Object(); }
    /// Keeps `Content` above the banner, once the start-up has initialised it.
    ExQiv::UI::Areas::SafeAreaBannerTracker& SafeAreaBannerTracker() const { return *_tracker; }

private:
    void Awake() override;

    Ref<ExQiv::UI::Areas::SafeAreaBannerTracker> _tracker;
};

} // namespace ExQiv::Core::UI
