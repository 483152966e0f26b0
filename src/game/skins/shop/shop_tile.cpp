/*
 * Builds the widgets of one shop tile and returns references to those that change later. No mark
 * is switched on or off here: all are made, and the entry's controller decides which are seen. The
 * card, the picture and the marks hang under an inner holder, while the press is taken by the
 * outer rectangle, so a shake or a pulse moves what is drawn and not the rectangle that is tapped.
 */
#include "game/skins/shop/shop_tile.hpp"

#include "toolkit/animations/ui_loop_animation.hpp"
#include "toolkit/kit/buttons.hpp"
#include "toolkit/kit/pop_in_animation.hpp"

namespace {

using Engine::Image;
using Engine::Colors::White;
using Kit::Palette;

// In a tile 264 wide this leaves 20 on each side, the same as the gap that MakeShopTile puts above
// the picture.
constexpr float PictureSize = 224;
constexpr float PictureRadius = 38;

/// A pill in a white rim, which stands out on any picture.
RectTransform& AddSticker(GameObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size,
                          Color color) {
    RectTransform& sticker = AddRect(parent, std::move(name)).At(anchor, position, size);
    sticker.Add<Image>(color, Engine::ImageStyle{.radius = Engine::FullyRound,
                                                 .borderWidth = 5,
                                                 .borderColor = White,
                                                 .shadow = {Palette().shadow, {0, -3}, 10}});
    return sticker;
}

RectTransform& AddGlyph(GameObject& parent, const std::string& icon, float size, Color tint = White) {
    return Kit::MakeIcon(AddRect(parent, icon).At(Anchor::Center, {0, 0}, Vec2(size)), icon, tint).Rect();
}

GameObject& MakeLock(GameObject& picture) {
    RectTransform& well = AddRect(picture, "locked");
    // Takes the rounding that goes with the picture's size in place of the well's own.
    Kit::MakeWell(well).Style().radius = PictureRadius;
    AddGlyph(well, "lock", 108, Palette().muted);
    return well;
}

GameObject& MakeSelection(GameObject& holder) {
    // Reaches 4 beyond the holder on all sides. The radius below grows by the same 4, so that the
    // border's corners run parallel to those of the card.
    RectTransform& selection = AddRect(holder, "selection").Stretch(Margins::All(-4));
    // The border takes its opacity from the image, whose own face is not to be drawn.
    selection
        .Add<Image>(White, Engine::ImageStyle{.radius = Kit::Sizes().radius + 4,
                                              .borderWidth = 12,
                                              .borderColor = Palette().leaf})
        .SetFillAmount(0);
    // The centre lies 24 inside the corner on both axes and half the size is 42, so the badge juts
    // out by 18 over the selection's edges.
    RectTransform& check =
        AddSticker(selection, "check", Anchor::TopRight, Vec2(-24), Vec2(84), Palette().leaf);
    AddGlyph(check, "check", 50);
    check.Add<Kit::PopInAnimation>(0.0f);
    return selection;
}

GameObject& MakeNewMark(GameObject& holder) {
    RectTransform& mark = AddSticker(holder, "new", Anchor::TopLeft, {66, -14}, {152, 62}, Palette().sun);
    Kit::MakeLabel(AddRect(mark, "text").Stretch({16, 8, 16, 8}), "theme_shop_new",
                   {.size = 34, .color = Palette().ink, .wraps = false});
    // The tilt is set on the pill and not on its text, so that both lean together.
    mark.Object().SetLocalRotation(Engine::Euler({0, 0, 10}));
    mark.Add<LumoGames::UI::UiLoopAnimation>();
    return mark;
}

GameObject& MakeVideoMark(GameObject& picture) {
    RectTransform& mark = AddSticker(picture, "watch", Anchor::Bottom, {0, 44}, {140, 76}, Palette().sky);
    AddGlyph(mark, "video", 58);
    return mark;
}

GameObject& MakeLoadingMark(GameObject& picture) {
    RectTransform& mark = AddSticker(picture, "loading", Anchor::Center, {0, 28}, Vec2(96), Palette().ink);
    GameObject& spinner = AddGlyph(mark, "spinner", 62);
    // One turn takes a second: at a quarter of it the angle is -90 degrees. The end, -360, looks
    // the same as the start, and the linear ease keeps the speed even, so the loop shows no seam.
    // The captured reference names the scene's object and not a local one, so it outlasts this
    // function.
    Engine::Tween(spinner, 1,
                  [&spinner](float turn) { spinner.SetLocalRotation(Engine::Euler({0, 0, -360 * turn})); })
        .With(Ease::Linear)
        .Loops(Engine::Forever);
    return mark;
}

} // namespace

ShopTile MakeShopTile(RectTransform& rect) {
    RectTransform& holder = AddRect(rect, "holder");
    Kit::MakeCard(holder, White);
    // The centre is at -20 - 112 = -132, which puts the lower edge at -244 and leaves 80 of the
    // tile's height of 324 for the name.
    RectTransform& picture =
        AddRect(holder, "picture").At(Anchor::Top, {0, -20 - PictureSize / 2}, Vec2(PictureSize));
    // Braces evaluate their members in the order written, so the children are added in that order
    // too: the icon comes before the lock, and the loading mark is last.
    return {
        .button = Kit::MakePressable(rect),
        .holder = holder,
        .label = {AddRect(picture, "icon").Add<Image>(Engine::Sprite()),
                  Kit::MakeLabel(AddRect(holder, "name").AcrossBottom(20, 54, 22), "",
                                 {.size = Kit::Sizes().smallText, .wraps = false})},
        .lockedIcon = MakeLock(picture),
        .selectionImage = MakeSelection(holder),
        .newImage = MakeNewMark(holder),
        .watchAddImage = MakeVideoMark(picture),
        .loadingImage = MakeLoadingMark(picture),
    };
}
