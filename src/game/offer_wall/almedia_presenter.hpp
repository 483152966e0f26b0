#pragma once

#include "engine/core/ref.hpp"
#include "engine/routines/routine.hpp"

#include <string>

namespace UI::Almedia {

class AlmediaOfferButton;
class AlmediaPopup;

/// Leads the player from the HUD's button through the popup to the rewards service, once: after that the
/// button is gone for good.
class AlmediaPresenter final : public Engine::Owner {
public:
    AlmediaPresenter(AlmediaOfferButton& almediaOfferButton, AlmediaPopup& almediaPopup);

    /// Shows the button if the remote switch is on and the link has not been followed; the popup is closed.
    void Initialize();
    void Deinitialize();

    /// Opens the popup.
    void ShowView();
    /// Hides the button.
    void HideView();

    /// For a platform that hands the advertising identifier over by itself.
    void OnRequestAdvertisingIdentifier(const std::string& advertisingId, bool trackingEnabled,
                                        const std::string& errorMessage);

private:
    void OnCloseButtonClicked();
    void OnLinkButtonClicked();
    Routine HandleLinkButtonClickedAndroid();
    /// Throws unless the page has opened.
    Routine OpenLink();

    /// Empty when there is none to be had.
    static std::string GetAndroidAdvertiserId();
    static void SavePersistentData();

    Ref<AlmediaOfferButton> _almediaOfferButton;
    Ref<AlmediaPopup> _almediaPopup;
    Engine::Scope _listening;
    std::string _androidAdvertisingId;
    bool _isAdvertisingIdFetched = false;
};

} // namespace UI::Almedia
