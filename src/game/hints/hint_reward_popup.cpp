/*
 * Offers a pack of hints for a video. `Show` writes the size of the pack into the dialog and opens
 * it, and the two buttons pass the player's choice to the callback through `Answer`. Showing,
 * accepting and closing are each reported to analytics.
 */
#include "game/hints/hint_reward_popup.hpp"

#include "game/configs/hint_config.hpp"
#include "framework/analysis/analytics.hpp"
#include "framework/parameterization/configs.hpp"

namespace UI {
namespace {

void Report(const char* result) {
    Analytics::SendPopup("hint_reward_popup", "out_of_hints", result);
}

} // namespace

HintRewardPopup::HintRewardPopup(const HelpDialog& dialog)
    : OfferPopup(dialog), _hintsRewardText(dialog.amount), _locRewardParam(dialog.text) {
    dialog.accept.button.Clicked.Subscribe(*this, &HintRewardPopup::OnAcceptClick);
    dialog.close->Clicked.Subscribe(*this, &HintRewardPopup::OnCloseClick);
}

void HintRewardPopup::Show(Callback callback) {
    Report("show");
    // Raises a negative count to 0, just as `HintButton` does when it pays out, so the popup
    // promises what the stock will get: -2 is shown as "+0".
    const int reward = std::max(Configs::ReadObject<HintConfig>(HintConfig::Key).rewardCount, 0);
    _hintsRewardText->SetText(fmt::format("+{0}", reward));
    _locRewardParam->SetParameter("REWARD", reward);
    Open(true, std::move(callback));
}

void HintRewardPopup::OnAcceptClick() {
    // Reported ahead of the answer, whose callback can go on to start the video.
    Report("accept");
    Answer(true);
}

void HintRewardPopup::OnCloseClick() {
    Report("close");
    Answer(false);
}

HintRewardPopup& MakeHintRewardPopup() {
    const HelpDialog dialog = MakeHelpDialog({.name = "hint_reward_popup",
                                              .titleTerm = "hint_reward_title",
                                              .picture = "art/icons/hint_bulb.svg",
                                              .textTerm = "hint_reward_text",
                                              .acceptTerm = "hint_reward_accept"});
    return dialog.root.Add<HintRewardPopup>(dialog);
}

} // namespace UI
