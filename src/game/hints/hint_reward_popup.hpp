#pragma once

#include "game/screens/offer_popup.hpp"

namespace UI {

/// Offers a pack of hints for a video.
class HintRewardPopup final : public OfferPopup {
public:
    explicit HintRewardPopup(const HelpDialog& dialog);

    void Show(Callback callback);
    void OnAcceptClick();
    void OnCloseClick();
    /// Without an answer.
    void Hide() { Object().SetActive(false); }

private:
    Ref<Engine::Text> _hintsRewardText;
    Ref<Engine::LocalizedText> _locRewardParam;
};

HintRewardPopup& MakeHintRewardPopup();

} // namespace UI
