/*
 * Offers the HUD button as a tap event and a switch for its red dot; what a tap opens is up to the
 * subscriber.
 */
#pragma once

#include "game/collections/tiles/tile_parts.hpp"

namespace UI {
// Declared only, which is enough for a reference parameter.
struct Hud;
}

namespace CardsCollections::Views {

/// The HUD's way into the album.
class CollectionsButton final : public Engine::Component {
public:
    CollectionsButton(Engine::Button& button, RedDotView& redDot);

    Event<> Clicked;

    void SetRedDotActive(bool value) { _redDot->SetActive(value); }

private:
    Ref<RedDotView> _redDot;
};

CollectionsButton& MakeCollectionsButton(const UI::Hud& hud);

} // namespace CardsCollections::Views
