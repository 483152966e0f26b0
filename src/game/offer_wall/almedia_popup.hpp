#pragma once

#include "toolkit/popups/popup.hpp"
#include "engine/ui/button.hpp"

namespace UI::Almedia {

/// Says what the offer wall is, and leads to it. It is shown by activating its object.
class AlmediaPopup final : public LumoGames::PopupSystem::Scripts::PopupOf<AlmediaPopup> {
public:
    AlmediaPopup(Engine::Button& closeButton, Engine::Button& linkButton) : _linkButton(linkButton) {
        closeButton.Clicked.Subscribe(*this, [this] { CloseButtonClicked.Raise(); });
        linkButton.Clicked.Subscribe(*this, [this] { LinkButtonClicked.Raise(); });
    }

    void SetActiveLinkButton(bool active) { _linkButton->SetInteractable(active); }

    Event<> CloseButtonClicked;
    Event<> LinkButtonClicked;

private:
    Ref<Engine::Button> _linkButton;
};

} // namespace UI::Almedia
