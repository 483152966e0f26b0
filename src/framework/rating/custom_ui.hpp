#pragma once

#include "framework/ui/safe_area_banner_tracker.hpp"

namespace ExQiv::Rating {

class Stars;

/// The dialog that asks for stars. It is open while its object is active.
class CustomUI final : public Engine::Component {
public:
    CustomUI(Stars& stars, GameObject& leaveRateText, GameObject& rateButton,
             UI::Areas::SafeAreaBannerTracker& tracker);

    void Show();

    /// Whether it was last left by its close button, with no rating.
    bool IsClosedByUser() const { return _isClosedByUser; }
    int SelectedStars() const;

    UI::Areas::SafeAreaBannerTracker& SafeAreaBannerTracker() const { return *_tracker; }

    void OnCloseButtonClicked();
    void OnRateButtonClicked();

private:
    void Awake() override;
    void OfferRateButton(bool isOffered);

    Ref<Stars> _stars;
    Ref<GameObject> _leaveRateText;
    Ref<GameObject> _rateButton;
    Ref<UI::Areas::SafeAreaBannerTracker> _tracker;
    bool _isClosedByUser = false;
};

/// It starts closed. `parent` fills the screen.
CustomUI& MakeCustomUI(GameObject& parent);

} // namespace ExQiv::Rating
