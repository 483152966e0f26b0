/*
 * Guides the player to the first hint. Once the unlock notice is confirmed, it lifts the button's
 * slot above the rest of the HUD, blocks what lies behind it and grants a free hint. The next tap
 * that the button accepts hides it all again.
 */
#include "game/hints/hint_tutorial.hpp"

#include "game/hints/hint_button.hpp"
#include "game/screens/click_blocker.hpp"
#include "toolkit/kit/pop_in_animation.hpp"

namespace UI {
namespace {

/// From the button to beyond the edges of any screen.
constexpr float BlockerReach = 4 * Engine::ReferenceScreen.y;

void MakeBubble(GameObject& parent) {
    RectTransform& bubble =
        AddRect(parent, "bubble").SetPivot(Anchor::Right).At(Anchor::Left, {-32, 0}, {600, 140});
    Kit::MakeCard(bubble);
    Kit::MakeLabel(Kit::AddFace(bubble).Stretch({32, 24, 32, 12}), "hint_tutorial");
    bubble.Add<Kit::PopInAnimation>(0.5f);
}

} // namespace

HintTutorial::HintTutorial(HintButton& hint, Engine::Canvas& canvas, ClickBlocker& blockBg, GameObject& hand)
    : _hint(hint), _canvas(canvas), _blockBg(blockBg), _hand(hand) {}

void HintTutorial::Awake() {
    Hide();
    _hint->OnClicked.Subscribe(*this, &HintTutorial::Hide);
    _hint->OnUnlockNotifieded.Subscribe(*this, &HintTutorial::Show);
}

void HintTutorial::Show() {
    Object().SetActive(true);
    HandSetActive(true);
    // One above the HUD, so that the blocker in this canvas covers the HUD's other controls.
    _canvas->SetSortOrder(Kit::SortOrder::Hud + 1);
    _blockBg->ShowBlocking();
    _hint->GiveFreeHint();
}

void HintTutorial::Hide() {
    Object().SetActive(false);
    _canvas->SetSortOrder({});
    _blockBg->Hide();
}

HintTutorial& MakeHintTutorial(GameObject& slot, HintButton& hint) {
    ClickBlocker& blocker = MakeClickBlocker(slot);
    // The blocker is a child of the slot, so only negative margins let it reach past the slot's
    // edges.
    blocker.Rect().Stretch(Margins::All(-BlockerReach));
    // First among its siblings, so it lies behind the button, which must still get its taps.
    blocker.Object().SetSiblingIndex(0);

    GameObject& root = AddRect(slot, "hint_tutorial");
    MakeBubble(root);
    return root.Add<HintTutorial>(hint, slot.Add<Engine::Canvas>(), blocker, MakePointingHand(root));
}

} // namespace UI
