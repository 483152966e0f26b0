/*
 * Builds the hint button's widgets in a slot and returns references to them, so that their owner
 * can move, recolour and hide each one. The button and the locked warning share one panel and
 * therefore slide together. The pointing hand is built separately and runs its own endless tween.
 */
#include "game/hints/hint_button_view.hpp"

#include "game/hints/hand_sprite.hpp"
#include "toolkit/kit/buttons.hpp"

namespace UI {
namespace {

using Engine::Image;

constexpr Vec2 HandSize{200};
constexpr Vec2 HandRest{-36, -8};
constexpr Vec2 HandLift{-16, 44};

GameObject& MakeLockedOverlay(GameObject& face) {
    // Has the same inset as the disc, so it covers the disc and the bulb within it.
    RectTransform& overlay = AddRect(face, "locked").Stretch(Margins::All(12));
    Kit::MakePill(overlay, Kit::Palette().muted);
    Kit::MakeIcon(AddRect(overlay, "lock").At(Anchor::Center, {0, 2}, Vec2(80)), "lock");
    return overlay;
}

Engine::LocalizedText& MakeLockedWarning(GameObject& panel) {
    // Hangs on the panel and not on the button, so the button's canvas group does not dim it. The
    // pivot puts the text above the panel's top right corner, from where it reaches to the left.
    RectTransform& rect = AddRect(panel, "locked_warning")
                              .SetPivot(Anchor::BottomRight)
                              .At(Anchor::TopRight, {8, 12}, {600, 80});
    rect.Object().SetActive(false);
    Engine::TextStyle style = Kit::OutlinedText(Kit::Sizes().bodyText);
    style.alignment = Anchor::Right;
    return Kit::MakeLabel(rect, "hint_locked", style);
}

} // namespace

HintButtonView MakeHintButtonView(GameObject& slot) {
    RectTransform& panel = AddRect(slot, "hint_panel");
    RectTransform& button = AddRect(panel, "hint");
    auto& rim = button.Add<Image>(Kit::Palette().sun, Kit::Raised(Engine::FullyRound));
    RectTransform& face = Kit::AddFace(button);
    Image& disc = Kit::MakePill(AddRect(face, "disc").Stretch(Margins::All(12)));
    Kit::MakeIcon(AddRect(face, "bulb").Stretch(Margins::All(22)), "hint_bulb");
    GameObject& lockedOverlay = MakeLockedOverlay(face);
    const Kit::Badge counter = Kit::MakeBadge(button, "");
    return {
        .panel = panel,
        .button = Kit::MakePressable(button),
        .canvasGroup = button.Add<Engine::CanvasGroup>(),
        .backgroundImage = rim,
        .iconBackground = disc,
        .lockedOverlayRoot = lockedOverlay,
        .counterRoot = counter.object,
        .counterText = counter.text,
        .videoMarks = MakeVideoMarks(button),
        .lockedWarning = MakeLockedWarning(panel),
    };
}

GameObject& MakePointingHand(GameObject& slot) {
    const Engine::Sprite sprite = HandSprite();
    RectTransform& hand = AddRect(slot, "hand").SetPivot(sprite.pivot).At(Anchor::Top, HandRest, HandSize);
    // The picture points upward: 180 degrees turn it down, and the other 12 tilt it.
    hand.Object().SetLocalRotation(Engine::Euler({0, 0, 192}));
    hand.Add<Image>(sprite);
    // Swings between (-36, -8) and (-52, 36), 0.45 seconds each way. The pivot is the fingertip,
    // so these are the places the tip reaches.
    hand.TweenAnchoredPosition(HandRest + HandLift, 0.45f)
        .With(Ease::InOutSine)
        .Loops(Engine::Forever, LoopType::Yoyo);
    return hand;
}

} // namespace UI
