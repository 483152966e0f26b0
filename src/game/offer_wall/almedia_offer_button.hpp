#pragma once

#include "engine/ui/button.hpp"

namespace UI::Almedia {

/// The HUD's way to the offer wall.
class AlmediaOfferButton final : public Engine::Component {
public:
    explicit AlmediaOfferButton(Engine::Button& button) {
        button.Clicked.Subscribe(*this, [this] { OfferButtonClicked.Raise(); });
    }

    Event<> OfferButtonClicked;
};

} // namespace UI::Almedia
