/*
 * Shows the notice that hints are unlocked, with an effect that plays for as long as it is open,
 * and runs the callback when the player confirms.
 */
#include "game/hints/hint_unlock_panel.hpp"

#include "game/screens/help_dialog.hpp"
#include "game/stage/level_end_fx.hpp"

namespace UI {

HintUnlockPanel::HintUnlockPanel(LevelEndFX& levelEndFX) : _levelEndFX(levelEndFX) {}

void HintUnlockPanel::Show(Action callback) {
    _callback = std::move(callback);
    Object().SetActive(true);
    _levelEndFX->Play();
}

void HintUnlockPanel::OnConfirm() {
    // Takes the callback out before running it, so a second confirmation finds null and cannot
    // grant the starter pack twice.
    if (const Action callback = std::exchange(_callback, nullptr)) {
        callback();
    }
    Hide();
}

void HintUnlockPanel::Hide() {
    Object().SetActive(false);
    _levelEndFX->Stop();
}

HintUnlockPanel& MakeHintUnlockPanel(LevelEndFX& effect, int starterPack) {
    const HelpDialog dialog = MakeHelpDialog({.name = "hint_unlock_panel",
                                              .titleTerm = "hint_unlock_title",
                                              .picture = "art/icons/hint_bulb.svg",
                                              .textTerm = "hint_unlock_text",
                                              .acceptTerm = "hint_unlock_accept",
                                              .isOffer = false});
    // With no starter pack the amount is left as the dialog made it, and no "+0" is shown.
    if (starterPack > 0) {
        dialog.amount.SetText(fmt::format("+{}", starterPack));
    }
    auto& panel = dialog.root.Add<HintUnlockPanel>(effect);
    dialog.accept.button.Clicked.Subscribe(panel, &HintUnlockPanel::OnConfirm);
    return panel;
}

} // namespace UI
