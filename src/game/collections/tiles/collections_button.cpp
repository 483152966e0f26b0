/*
 * Puts an icon button with a red dot into the HUD's slot for the album, registers its look with
 * the in-game content, and passes its taps on as a Clicked of its own, so that listeners don't
 * depend on the inner button.
 */
#include "game/collections/tiles/collections_button.hpp"

#include "game/screens/hud.hpp"
#include "game/screens/ingame_content.hpp"

namespace CardsCollections::Views {

CollectionsButton::CollectionsButton(Engine::Button& button, RedDotView& redDot) : _redDot(redDot) {
    button.Clicked.Subscribe(*this, [this] { Clicked.Raise(); });
}

CollectionsButton& MakeCollectionsButton(const UI::Hud& hud) {
    RectTransform& rect = AddRect(hud.collectionsSlot, "collections");
    const Kit::IconButton look = Kit::MakeIconButton(rect, "collections");
    hud.ingameContent.AddThemedButton(look);
    return rect.Add<CollectionsButton>(look.button, MakeRedDot(rect));
}

} // namespace CardsCollections::Views
