/*
 * Celebrates a won card with rays, a title plate, the enlarged card and a burst of effects.
 * MakeCardAchievedWindow settles the look for the occasion; Show puts the card in, opens the
 * window, plays the effect and waits for the closing. Both buttons close the window, but only the
 * accepting one raises OnAccepted with the card.
 */
#include "game/collections/windows/card_achieved_window.hpp"

#include "game/collections/tiles/card_tile_view.hpp"
#include "game/stage/level_end_fx.hpp"
#include "toolkit/animations/loop_rotation_animation.hpp"
#include "toolkit/kit/pop_in_animation.hpp"
#include "toolkit/kit/popup_frame.hpp"

namespace CardsCollections::Views {
namespace {

constexpr Vec2 StageSize{900, 1400};
// Shared by the rays and the prize, which keeps the card in the middle of the rays.
constexpr Vec2 CardPosition{0, -20};

Engine::Sprite Art(const std::string& name) {
    return Engine::Sprite::Load("collections/windows/" + name + ".svg", {.mipmaps = false});
}

void MakeRays(GameObject& stage, Color color) {
    // Wider than the stage on purpose of the layout: (1500 - 900) / 2 = 300 stick out on either
    // side.
    RectTransform& rays = AddRect(stage, "rays").At(Anchor::Center, CardPosition, Vec2(1500));
    rays.Add<Engine::Image>(Art("rays"), color);
    rays.Add<LumoGames::UI::LoopRotationAnimation>(
        LumoGames::UI::RotationSettings{.to = {0, 0, -40}, .ease = Ease::InOutSine, .duration = 6});
}

void MakeTitle(GameObject& stage, std::string term, Color color) {
    RectTransform& plate = AddRect(stage, "title").AcrossTop(0, 150, 110);
    Kit::MakeGlossyCard(plate, color);
    // The plate may be bright or dark, depending on the occasion, so the text colour is derived
    // from it.
    Kit::MakeLabel(AddRect(Kit::AddFace(plate), "text").Stretch({32, 14, 32, 14}), std::move(term),
                   Kit::TitleText(Kit::ReadableOn(color)));
    plate.Add<Kit::PopInAnimation>(0.0f, 0.1f);
}

CardTileView& MakePrize(GameObject& stage, bool hasLaurels) {
    RectTransform& prize = AddRect(stage, "prize").At(Anchor::Center, CardPosition, Vec2(1060));
    if (hasLaurels) {
        prize.Add<Engine::Image>(Art("laurels"));
    }
    // Sits on the parent of the card, which also carries the laurels, so both pop in as one.
    prize.Add<Kit::PopInAnimation>(0.2f);
    return MakeCardTile(prize, "card", CardTileView::Size::Enlarged);
}

} // namespace

CardAchievedWindow::CardAchievedWindow(WindowShell shell, CardTileView& cardTile, LevelEndFX& fx,
                                       Engine::Button& getButton, Engine::Button& closeButton)
    : CommonWindow(std::move(shell)), _cardTile(cardTile), _fx(fx) {
    // Reads `_card` when the button is pressed. Show fills it before opening the window, so the
    // optional holds a value by then.
    CloseOn(getButton.Clicked, [this] { OnAccepted.Raise(*_card); });
    CloseOn(closeButton.Clicked);
}

// Takes the card by value: the coroutine is suspended until the window closes, and a reference
// might not last that long.
Routine CardAchievedWindow::Show(CardModel card) {
    _card = card;
    // The false takes the place of the notification flag that an album page passes here.
    _cardTile->SetCard(card, Resources(), false);
    Open(true);
    _fx->Play();
    co_await UntilClosed();
}

CardAchievedWindow& MakeCardAchievedWindow(GameObject& parent, CardAchievedWindow::Occasion occasion) {
    // Decides the window's name, the rays' and the plate's colours, the title and whether there
    // are laurels; the layout is the same for both occasions.
    const bool isLast = occasion == CardAchievedWindow::Occasion::LastCard;
    const Kit::PaletteColors& palette = Kit::Palette();
    const WindowShell shell = MakeWindowShell(parent, isLast ? "last_card_window" : "new_card_window");
    // Dark enough to hide the level's result, which is still up.
    shell.dimmer->SetColor(Engine::Lerp(palette.dim, palette.plum, 0.2f).WithAlpha(0.97f));
    // A stage of fixed size in the centre, so the positions of its children don't depend on the
    // size of the screen.
    RectTransform& stage = AddRect(*shell.content, "stage").At(Anchor::Center, {0, 0}, StageSize);

    MakeRays(stage, isLast ? palette.sun : palette.cream);
    MakeTitle(stage, isLast ? "collections_completed" : "collections_new_card",
              isLast ? palette.sun : palette.plum);
    CardTileView& card = MakePrize(stage, isLast);
    RectTransform& accept =
        AddRect(stage, "accept").At(Anchor::Bottom, {0, 75}, {620, Kit::Sizes().textButton.y});
    Engine::Button& get =
        Kit::MakeTextButton(accept, "collections_open_album", palette.leaf, "collections").button;
    Engine::Button& close = Kit::MakeCloseButton(stage);
    return shell.canvas->Object().Add<CardAchievedWindow>(
        shell, card, MakeLevelEndFX(*shell.content, "celebration"), get, close);
}

} // namespace CardsCollections::Views
