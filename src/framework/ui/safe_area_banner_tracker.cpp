/*
 * Sets the bottom margin of a safe area to the height of the banner. Three things lead to a new
 * margin: initialisation, the banner's events, and a change of screen size noticed in `Update`.
 */
#include "framework/ui/safe_area_banner_tracker.hpp"

#include "framework/advertisement/banner.hpp"
#include "toolkit/extensions/numbers.hpp"
#include "engine/host/app.hpp"

namespace ExQiv::UI::Areas {

namespace Banner = Advertisement::Advertising::Banner;

void SafeAreaBannerTracker::Initialize() {
    _isInitialized = true;
    // Covers a banner that is already up, for which no event will follow.
    _safeArea->SetBottomOffset(Banner::GetCurrentHeightInPixels());
    Banner::Events().Showed.Subscribe(*this, [this](const auto& /*adUnitId*/) { OnBannerShowed(); });
    Banner::Events().Hided.Subscribe(*this,
                                     [this](const auto& /*adUnitId*/) { _safeArea->SetBottomOffset(0); });
}

void SafeAreaBannerTracker::Awake() {
    if (_initializeOnAwake) {
        Initialize();
    }
}

void SafeAreaBannerTracker::Update() {
    // The banner grows and shrinks with the window, and raises no event for that.
    const Engine::IVec2 screenSize = Engine::App::Current().GetHost().ScreenSize();
    // The exchange stands first so that the size is recorded even before initialisation. The
    // remembered size starts at zero, so the first frame normally counts as a change.
    if (std::exchange(_screenSize, screenSize) != screenSize && _isInitialized) {
        _safeArea->SetBottomOffset(Banner::GetCurrentHeightInPixels());
    }
}

void SafeAreaBannerTracker::OnBannerShowed() {
    if (Object().IsActiveInHierarchy()) {
        StartRoutine(AwaitBannerHeight());
    }
}

// Until a height is known, the safe area keeps its former margin.
Routine SafeAreaBannerTracker::AwaitBannerHeight() {
    // A banner may be announced before it has been laid out.
    co_await WaitWhile([] { return Extensions::Approx(Banner::GetHeightInPixels(), 0); });
    _safeArea->SetBottomOffset(Banner::GetHeightInPixels());
}

SafeAreaBannerTracker& MakeSafeContent(GameObject& parent, bool initializeOnAwake) {
    RectTransform& rect = AddRect(parent, "safe_area");
    // The safe area is added first, because the tracker needs a reference to it.
    return rect.Add<SafeAreaBannerTracker>(rect.Add<SafeArea>(), initializeOnAwake);
}

} // namespace ExQiv::UI::Areas
