/*
 * Builds a card tile once and refills it for whichever card it has to show. `MakeCardTile` creates
 * both the closed and the opened side, and `SetCard` switches one of them on, then sets the texts,
 * the red dot and the colours. `CardLayout` multiplies the shared measures by a scale, so both
 * sizes come from the same code. `SetCard` has to run before the tile can be clicked, as the click
 * passes on the card that was set last.
 */
#include "game/collections/tiles/card_tile_view.hpp"

namespace CardsCollections::Views {
namespace {

using Engine::Image;
using Engine::ImageStyle;
using Engine::Colors::White;

// Of a card on a page.
constexpr Vec2 CardSize{272, 336};
constexpr float Rim = 12;
// The width left between the rims: 272 - 2 * 12 = 248.
constexpr float PictureSide = CardSize.x - 2 * Rim;
constexpr float PictureRadius = 20;
// Makes the enlarged card 707.2 by 873.6 units, from 272 by 336.
constexpr float Enlargement = 2.6f;

/// Lays a card out at any size, so that the enlarged one is as sharp as the others.
struct CardLayout {
    GameObject& card;
    float scale;

    RectTransform& AddPicture(GameObject& parent, std::string name) const {
        return AddRect(parent, std::move(name)).AcrossTop(Rim * scale, PictureSide * scale, Rim * scale);
    }

    RectTransform& AddNamePlate(GameObject& parent, std::string name) const {
        return AddRect(parent, std::move(name)).AcrossBottom(18 * scale, 50 * scale, Rim * scale);
    }

    ImageStyle Rounded() const { return {.radius = PictureRadius * scale}; }

    // Returns the object to switch on and off together with its name plate. The plate starts white
    // and gets its gradient in `ApplyStyle`.
    CardTileView::Side MakeSide(std::string name) const {
        GameObject& side = AddRect(card, std::move(name));
        return {side, AddNamePlate(side, "name_plate").Add<Image>(White, Rounded())};
    }
};

} // namespace

CardTileView::CardTileView(Parts parts, Engine::Button& button, Size size)
    : _parts(std::move(parts)), _size(size) {
    // Raises a copy, so a subscriber that calls `SetCard` on this tile does not change the card
    // that is being passed around. `value()` throws if no card has been set.
    button.Clicked.Subscribe(*this, [this] { Clicked.Raise(CardModel(_model.value())); });
}

void CardTileView::SetCard(const CardModel& model, const CollectionsResources& resources,
                           bool redDotEnabled) {
    // A copy too: when the card changes in the model, the tile shows it only after another
    // `SetCard`.
    _model = model;
    const auto& card = resources.Card(model.ID());
    _parts.locked.state->SetActive(!model.IsOpened());
    _parts.unlocked.state->SetActive(model.IsOpened());
    // A closed card loads no picture here, so its owner pays for the enlarged textures only when
    // they are to be seen.
    if (model.IsOpened()) {
        ShowPicture(_size == Size::Enlarged ? card.picture.Enlarged() : card.picture);
    }
    _parts.title->SetTerm(card.title);
    _parts.collectionName->SetTerm(resources.Collection(model.CollectionID()).title);
    _parts.redDot->SetActive(redDotEnabled);
    ApplyStyle(card.style);
}

void CardTileView::ShowPicture(const Collections::Data::CardPicture& picture) {
    // Side by side, they are decoded sooner.
    picture.Preload();
    _parts.iconBackground->SetSprite({picture.background});
    ShowSponge(*_parts.icon, picture);
}

void CardTileView::ApplyStyle(const Collections::Data::CardStyleResources& style) {
    _parts.title->Label().SetColor(style.cardNameTextColor);
    _parts.collectionName->Label().SetColor(style.cardNameTextColor);
    _parts.lockedIcon->SetColor(style.lockedBgColor);
    _parts.ornament->SetSprite(style.lockedOrnament);
    // Both name plates are coloured whichever side is active, so the style does not depend on the
    // card's state.
    for (const Ref<Image>& plate : {_parts.locked.nameBg, _parts.unlocked.nameBg, _parts.collectionNameBg}) {
        plate->Style().gradient = {style.cardNameBgGradientColor1, style.cardNameBgGradientColor2};
    }
}

CardTileView& MakeCardTile(GameObject& parent, std::string name, CardTileView::Size size) {
    const bool isEnlarged = size == CardTileView::Size::Enlarged;
    const float scale = isEnlarged ? Enlargement : 1;
    RectTransform& card = AddRect(parent, std::move(name)).At(Anchor::Center, {0, 0}, CardSize * scale);
    ImageStyle& paper = Kit::MakeCard(card, White).Style();
    // The outer corner is the picture's corner plus the rim, which keeps the two curves parallel:
    // 20 + 12 = 32 on a page.
    paper.radius = (PictureRadius + Rim) * scale;
    paper.lip = 7 * scale;

    const CardLayout layout{card, scale};
    // The sides come first because the back and the front are built inside their objects.
    CardTileView::Parts parts{.locked = layout.MakeSide("locked"), .unlocked = layout.MakeSide("unlocked")};

    RectTransform& back = layout.AddPicture(*parts.locked.state, "back");
    parts.lockedIcon = back.Add<Image>(White, layout.Rounded());
    parts.ornament = MakeArt(AddRect(back, "ornament"));
    // Covers the middle 36% of the back in both directions, from 0.32 to 0.68.
    Kit::MakeIcon(AddRect(back, "mark").SetAnchors(Vec2(0.32f), Vec2(0.68f)), "question");

    RectTransform& front = layout.AddPicture(*parts.unlocked.state, "background");
    parts.iconBackground = MakeArt(front);
    parts.icon = MakeArt(AddRect(front, "picture").Stretch(Margins::All(4 * scale)));

    // Belongs to the card and not to a side, so a single text serves both states. `AddNamePlate`
    // puts it exactly over the plates. The font size is chosen per tile size and not scaled: 32 *
    // 2.6 would give 83.2 instead of 72.
    parts.title = Kit::MakeLabel(AddRect(layout.AddNamePlate(card, "name"), "text").Stretch({12, 0, 12, 0}),
                                 "", {.size = isEnlarged ? 72.0f : 32.0f, .wraps = false});

    // A page says above its cards whose they are.
    RectTransform& tab = AddRect(card, "collection").At(Anchor::Top, {0, 4}, {440, 84});
    parts.collectionNameBg = tab.Add<Image>(
        White, ImageStyle{.radius = Engine::FullyRound, .borderWidth = 7, .borderColor = White});
    parts.collectionName =
        Kit::MakeLabel(AddRect(tab, "text").Stretch({32, 10, 32, 10}), "", Kit::BodyText());
    // The tab is built for both sizes and merely hidden on a page, so `SetCard` and `ApplyStyle`
    // can fill it without asking for the size.
    tab.Object().SetActive(isEnlarged);

    parts.redDot = MakeRedDot(card);
    return card.Add<CardTileView>(std::move(parts), Kit::MakePressable(card), size);
}

} // namespace CardsCollections::Views
