/*
 * Switches an in-scene ad on or off from its remote entry and the player's media source. `Start`
 * leads through `Initialize` to `SetState`, which applies the entry or hides the object and waits
 * to run again.
 */
#include "framework/advertisement/gadsme/gadsme_ad_object_base.hpp"

#include "framework/advertisement/gadsme/gadsme_extensions.hpp"
#include "framework/advertisement/gadsme/gadsme_service.hpp"
#include "framework/core/delayed_action.hpp"

namespace ExQiv::Advertisement::Gadsme {

GadsmeAdObjectBase::GadsmeAdObjectBase(AdObjectSettings settings, AdvertisementProp& prop,
                                       Services::AdPlacement& placement)
    : _settings(std::move(settings)), _advertisementProp(prop), _gadsmePlacement(placement) {}

void GadsmeAdObjectBase::Awake() {
    GadsmeExtensions::SetIdentifierToName(Placement(), Identifier());
    // A virtual call, made here because a base constructor would not reach the derived override.
    UpdateProportion();
}

void GadsmeAdObjectBase::Start() {
    if (_settings.selfInitialize) {
        Initialize();
    }
}

void GadsmeAdObjectBase::OnDestroy() {
    if (_settings.selfDeinitialize) {
        Deinitialize();
    }
}

void GadsmeAdObjectBase::Initialize() {
    if (!GadsmeService::HasMediaSourceAd()) {
        // The state is set now and once more when the source is known, as the answer may change.
        DelayedAction::Until(*this, GadsmeService::HasMediaSourceAd, [this] { SetState(); });
    }
    SetState();
}

void GadsmeAdObjectBase::Deinitialize() {
    Object().SetActive(false);
}

void GadsmeAdObjectBase::SetState() {
    if (!GadsmeService::IsAllowed()) {
        Object().SetActive(false);
        DelayedAction::Until(*this, GadsmeService::IsAllowed, [this] { SetState(); });
    } else if (const Remotes::AdObjectConfigBase* config = TryPullConfigs()) {
        Placement().clickInteraction = config->placementClickInteraction;
        Prop().Object().SetActive(config->propActive);
        Placement().Object().SetActive(config->placementActive);
        // The parent stays active if either child is: with the prop off and the placement on, only
        // the prop is hidden.
        Object().SetActive(config->propActive || config->placementActive);
        // Comes last, after `TryPullConfigs` has fetched the entry whose details it applies.
        SetDetailsState();
    }
}

} // namespace ExQiv::Advertisement::Gadsme
