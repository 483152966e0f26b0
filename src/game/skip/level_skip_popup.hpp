#pragma once

#include "game/screens/offer_popup.hpp"

namespace UI {

/// Asks whether the player wants to skip the level.
class LevelSkipPopup final : public OfferPopup {
public:
    explicit LevelSkipPopup(const HelpDialog& dialog);

    void Show(bool rewarded, Callback callback) { Open(rewarded, std::move(callback)); }
    void OnConfirmClick() { Hide(); }
    void OnCloseClick() { Answer(false); }
    /// Counts as a confirmation.
    void Hide() { Answer(true); }
};

LevelSkipPopup& MakeLevelSkipPopup();

} // namespace UI
