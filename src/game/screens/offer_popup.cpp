/*
 * Opens a dialog, colours its button by whether the video is ready, and passes on the player's
 * answer.
 */
#include "game/screens/offer_popup.hpp"

namespace UI {

OfferPopup::OfferPopup(const HelpDialog& dialog)
    : _rewardIcon(dialog.accept.icon->Object()), _btnBackground(dialog.accept.face) {}

void OfferPopup::Open(bool rewarded, Callback callback) {
    _rewarded = rewarded;
    _callback = std::move(callback);
    Object().SetActive(true);
    _video.Refresh();
    EvaluateState();
}

void OfferPopup::Answer(bool accepted) {
    Object().SetActive(false);
    // The member is emptied before the call, so a second answer does nothing and the callback may
    // call `Open` again without losing its new callback.
    if (const Callback callback = std::exchange(_callback, nullptr)) {
        callback(accepted);
    }
}

void OfferPopup::Update() {
    if (_rewarded && _video.Refresh()) {
        EvaluateState();
    }
}

void OfferPopup::EvaluateState() {
    _rewardIcon->SetActive(_rewarded);
    _btnBackground->SetColor(!_rewarded || _video.IsReady() ? Kit::Palette().sky : Kit::Palette().muted);
}

} // namespace UI
