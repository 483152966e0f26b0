/*
 * Connects the offer button and its popup to the opening of the offer link. A press on the button
 * shows the popup, and a press on the popup's link starts a routine that builds the address, opens
 * the browser, saves that the link was followed and then takes the offer away. If the opening
 * fails, the offer stays in place and the player can try again. Initialize must come first, since
 * it subscribes the handlers.
 */
#include "game/offer_wall/almedia_presenter.hpp"

#include "game/io/game_data.hpp"
#include "game/offer_wall/almedia_offer_button.hpp"
#include "game/offer_wall/almedia_popup.hpp"
#include "game/offer_wall/offer_link.hpp"
#include "framework/core/application_data_block.hpp"
#include "framework/identity/application_identity.hpp"
#include "framework/io/saves.hpp"
#include "framework/parameterization/configs.hpp"
#include "services/advertising_id/advertising_id_client.hpp"
#include "services/browser/browser.hpp"
#include "services/services.hpp"
#include "engine/assets/resources.hpp"
#include "engine/core/debug.hpp"
#include "engine/core/fatal_error.hpp"

namespace UI::Almedia {

using namespace ExQiv::Parameterization;
using Gameplay::IO::GameData;
namespace Debug = Engine::Debug;

AlmediaPresenter::AlmediaPresenter(AlmediaOfferButton& almediaOfferButton, AlmediaPopup& almediaPopup)
    : _almediaOfferButton(almediaOfferButton), _almediaPopup(almediaPopup) {}

void AlmediaPresenter::Initialize() {
    _almediaOfferButton->OfferButtonClicked.Subscribe(_listening, [this] { ShowView(); });
    _almediaPopup->CloseButtonClicked.Subscribe(_listening, [this] { OnCloseButtonClicked(); });
    _almediaPopup->LinkButtonClicked.Subscribe(_listening, [this] { OnLinkButtonClicked(); });

    _almediaPopup->Object().SetActive(false);
    _almediaPopup->SetActiveLinkButton(true);
    const bool isEnabled = Configs::Read(ConfigsNames::IsAlmediaEnabled, &ConfigValue::AsBool);
    // Once the link was followed the offer stays hidden, whatever the config says.
    _almediaOfferButton->Object().SetActive(isEnabled && !GameData::Get().isFollowedAlmediaLink);
}

void AlmediaPresenter::Deinitialize() {
    _listening.Renew();
    // Each object is tested on its own, so one that is gone does not keep the other from being
    // hidden.
    if (_almediaOfferButton) {
        HideView();
    }
    if (_almediaPopup) {
        OnCloseButtonClicked();
    }
}

void AlmediaPresenter::ShowView() {
    _almediaPopup->Object().SetActive(true);
}

void AlmediaPresenter::HideView() {
    _almediaOfferButton->Object().SetActive(false);
}

void AlmediaPresenter::OnCloseButtonClicked() {
    _almediaPopup->Object().SetActive(false);
}

void AlmediaPresenter::OnLinkButtonClicked() {
    StartRoutine(*this, HandleLinkButtonClickedAndroid());
}

Routine AlmediaPresenter::HandleLinkButtonClickedAndroid() {
    // Off while the routine runs, so a second press cannot start another one beside it.
    _almediaPopup->SetActiveLinkButton(false);
    try {
        co_await OpenLink();
        // Reached only when OpenLink did not throw, so a failed try neither marks the link as
        // followed nor hides the offer.
        SavePersistentData();
        Deinitialize();
    } catch (const Engine::FatalError&) {
        // Stands first so that the wider handler below cannot reduce it to a log entry.
        throw;
    } catch (const std::exception& error) {
        Debug::LogError(fmt::format("[Almedia] The link could not be opened: {}", error.what()));
    }
    _almediaPopup->SetActiveLinkButton(true);
}

Routine AlmediaPresenter::OpenLink() {
    _isAdvertisingIdFetched = false;
    const auto identity = ApplicationIdentity::RequestAsync();
    co_await identity.Completion();
    const std::string applicationId = identity.Result().result;
    Debug::Log("[Almedia] get application id " + applicationId);
    _androidAdvertisingId = GetAndroidAdvertiserId();
    const std::string url = Engine::Resources::Load<OfferLink>("ads/offer_wall.json")
                                .Url(applicationId, "from_popup", _androidAdvertisingId);
    Debug::Log("[Almedia] Final url - " + url);
    if (!Services::Get<Services::IBrowser>().Open(url)) {
        // Turns a refusal into an exception, so the calling routine handles it like other
        // failures.
        throw std::runtime_error("no browser took it");
    }
}

std::string AlmediaPresenter::GetAndroidAdvertiserId() {
    try {
        return Services::Get<Services::IAdvertisingIdClient>().AdvertisingId();
    } catch (const std::exception&) {
        // The link is still opened without an advertising id, so a failure here must not end the
        // routine.
        return "";
    }
}

void AlmediaPresenter::SavePersistentData() {
    // Initialize reads this flag to decide whether the button is shown, so it has to be set before
    // the save.
    GameData::Get().isFollowedAlmediaLink = true;
    Saves::Save({&GameData::Get(), &ExQiv::Core::IO::DataBlocks::ApplicationDataBlock::Get()});
}

void AlmediaPresenter::OnRequestAdvertisingIdentifier(const std::string& advertisingId,
                                                      bool /*trackingEnabled*/,
                                                      const std::string& /*errorMessage*/) {
    _androidAdvertisingId = advertisingId;
    _isAdvertisingIdFetched = true;
    Debug::Log("[Almedia] get advertising id " + advertisingId);
}

} // namespace UI::Almedia
