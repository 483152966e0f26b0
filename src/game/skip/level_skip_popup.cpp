/*
 * Builds the dialog that asks about a skip and ties its two buttons to the answer: the accept
 * button answers yes and the close button no, for the callback given to Show.
 */
#include "game/skip/level_skip_popup.hpp"

namespace UI {

LevelSkipPopup::LevelSkipPopup(const HelpDialog& dialog) : OfferPopup(dialog) {
    dialog.accept.button.Clicked.Subscribe(*this, &LevelSkipPopup::OnConfirmClick);
    dialog.close->Clicked.Subscribe(*this, &LevelSkipPopup::OnCloseClick);
}

LevelSkipPopup& MakeLevelSkipPopup() {
    const HelpDialog dialog = MakeHelpDialog({.name = "level_skip_popup",
                                              .titleTerm = "skip_title",
                                              .picture = "art/help/skip.svg",
                                              .textTerm = "skip_text",
                                              .acceptTerm = "skip_accept"});
    return dialog.root.Add<LevelSkipPopup>(dialog);
}

} // namespace UI
