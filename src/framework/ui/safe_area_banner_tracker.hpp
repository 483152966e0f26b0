#pragma once

#include "framework/ui/safe_area.hpp"

namespace ExQiv::UI::Areas {

/// Keeps a safe area above the ad banner.
class SafeAreaBannerTracker final : public Engine::Component {
public:
    explicit SafeAreaBannerTracker(SafeArea& safeArea, bool initializeOnAwake = true)
        : _safeArea(safeArea), _initializeOnAwake(initializeOnAwake) {}

    /// Begins to follow the banner. One that appears while this object is inactive goes unnoticed.
    void Initialize();

private:
    void Awake() override;
    void Update() override;

    void OnBannerShowed();
    Routine AwaitBannerHeight();

    Ref<SafeArea> _safeArea;
    bool _initializeOnAwake;
    Engine::IVec2 _screenSize{0};
    bool _isInitialized = false;
};

/// A new child of `parent`, which fills the screen, for what must keep clear of the notch and the banner.
/// One that is made before the ads have started is initialised later.
SafeAreaBannerTracker& MakeSafeContent(GameObject& parent, bool initializeOnAwake = true);

} // namespace ExQiv::UI::Areas
