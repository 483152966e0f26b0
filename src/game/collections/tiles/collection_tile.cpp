/*
 * Builds the face of a collection and dresses it. MakeCollectionTile lays out the rectangles once
 * and gathers references to them in Parts; SetCollection and ApplyStyle afterwards change just
 * sprites, texts, colours and visibility. The images start out white and the title empty, so a
 * tile needs a SetCollection before it is shown, and can take another at any time.
 */
#include "game/collections/tiles/collection_tile.hpp"

namespace CardsCollections::Views {

using Engine::Image;
using Engine::ImageStyle;
using Engine::Colors::White;

void CollectionTile::SetCollection(const CollectionModel& model,
                                   const Collections::Data::CollectionResources& resources,
                                   bool redDotEnabled) {
    _parts.icon->SetSprite(resources.iconSprite);
    // The picture and the lock are centred on the same spot, so exactly one of them is enabled.
    _parts.icon->SetEnabled(!model.IsLocked());
    _parts.lockedIcon->SetEnabled(model.IsLocked());
    _parts.backgroundGradient->Style().gradient = {resources.gradientColorLeft, resources.gradientColorRight};
    _parts.title->SetTerm(resources.title);
    // Both conditions are needed: a caller that passes false gets no dot, even for a collection
    // with notifications.
    _parts.redDot->SetActive(redDotEnabled && model.HasNotifications());
    ApplyStyle(resources.style);
}

void CollectionTile::ApplyStyle(const Collections::Data::CollectionStyleResources& style) {
    for (const Ref<Image>& side : _parts.nameBgSides) {
        side->SetColor(style.titleBgSidesColor);
    }
    _parts.nameBgGradient->Style().gradient = {style.titleBgGradientColor1, style.titleBgGradientColor2};
    _parts.iconFrame->SetColor(style.iconFrameColor);
}

CollectionTile& MakeCollectionTile(GameObject& parent, Vec2 anchor, Vec2 position) {
    RectTransform& tile = AddRect(parent, "collection").At(anchor, position, CollectionTile::Size);
    CollectionTile::Parts parts;
    for (const Vec2 side : {Anchor::BottomLeft, Anchor::BottomRight}) {
        // Mirrors the two ends: x is 30 from the left corner and -30 from the right one.
        const float inward = side == Anchor::BottomLeft ? 1 : -1;
        parts.nameBgSides.emplace_back(AddRect(tile, "ribbon_end")
                                           .At(side, {inward * 30, 66}, {84, 76})
                                           .Add<Image>(White, ImageStyle{.radius = 20}));
    }

    RectTransform& frame = AddRect(tile, "frame").Stretch({28, 40, 28, 0});
    parts.iconFrame = frame.Add<Image>(White, Kit::Raised(56));
    RectTransform& inside = AddRect(frame, "inside").Stretch(Margins::All(16));
    parts.backgroundGradient = inside.Add<Image>(White, ImageStyle{.radius = 42});
    parts.icon = MakeArt(AddRect(inside, "icon").At(Anchor::Center, {0, 18}, Vec2(280)));
    parts.lockedIcon = Kit::MakeIcon(AddRect(inside, "lock").At(Anchor::Center, {0, 18}, Vec2(160)), "lock");

    RectTransform& ribbon = AddRect(tile, "ribbon").AcrossBottom(0, 88, 12);
    parts.nameBgGradient = ribbon.Add<Image>(White, ImageStyle{.radius = 26, .lip = 8});
    parts.title = Kit::MakeLabel(AddRect(ribbon, "title").Stretch({20, 12, 20, 4}), "", Kit::BodyText(White));
    // Hangs on the frame and not on the tile, so that the dot sits at the corner of the picture,
    // which is inset from the tile's sides.
    parts.redDot = MakeRedDot(frame);
    // The last use of `parts`, which is empty of its vector after the move.
    return tile.Add<CollectionTile>(std::move(parts));
}

} // namespace CardsCollections::Views
