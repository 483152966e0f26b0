/*
 * Presents a card through parts that are handed to it ready-made, so the view itself creates no
 * objects. Its owner calls `SetCard` to fill the tile and listens to `Clicked`.
 */
#pragma once

#include "game/collections/tiles/tile_parts.hpp"

namespace CardsCollections::Views {

/// One card: its picture once it is won, its back before.
class CardTileView final : public Engine::Component {
public:
    enum class Size { OnPage, Enlarged };

    /// The front or the back.
    struct Side {
        Ref<GameObject> state;
        Ref<Engine::Image> nameBg;
    };

    // References to what `MakeCardTile` has built. The texts and the red dot lie outside the two
    // sides, so they stay when the side changes.
    struct Parts {
        Side locked;
        Side unlocked;
        Ref<Engine::Image> lockedIcon;
        Ref<Engine::Image> ornament;
        Ref<Engine::Image> iconBackground;
        Ref<Engine::Image> icon;
        Ref<Engine::LocalizedText> title;
        Ref<Engine::LocalizedText> collectionName;
        Ref<Engine::Image> collectionNameBg;
        Ref<RedDotView> redDot;
    };

    CardTileView(Parts parts, Engine::Button& button, Size size);

    Event<CardModel> Clicked;

    // The caller decides about the red dot; the model's own notification state is not consulted.
    void SetCard(const CardModel& model, const CollectionsResources& resources, bool redDotEnabled);

private:
    void ShowPicture(const Collections::Data::CardPicture& picture);
    void ApplyStyle(const Collections::Data::CardStyleResources& style);

    Parts _parts;
    // Tells `SetCard` whether to load the larger textures.
    Size _size;
    // Empty until the first `SetCard`.
    std::optional<CardModel> _model;
};

/// In the middle of `parent`.
CardTileView& MakeCardTile(GameObject& parent, std::string name, CardTileView::Size size);

} // namespace CardsCollections::Views
