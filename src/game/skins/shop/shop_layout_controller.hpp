/*
 * Passes word of a selected entry to all that subscribe, and holds the one source of the
 * video-not-ready popup that the entries share, with the popup's holder given at construction.
 */
#pragma once

#include "game/skins/video_not_ready_popups.hpp"
#include "engine/scene/component.hpp"

class ShopEntryController;

/// What the shop's entries have in common.
class ShopLayoutController final : public Engine::Component {
public:
    explicit ShopLayoutController(GameObject& popupsHolder) : _videoNotReady(popupsHolder) {}

    void InvokeOnEntrySelected(const ShopEntryController& entry) const { OnEntrySelected.Raise(&entry); }
    void TryInstantiateVideoNotReadyPopup() { _videoNotReady.TryInstantiate(); }

    Event<const ShopEntryController*> OnEntrySelected;

private:
    Gameplay::Skins::VideoNotReadyPopups _videoNotReady;
};
