/*
 * Offers the theme just tried in return for a video when a trial ends. The manager's stage event
 * opens the panel and makes the gameplay wait. Declining, or the end of the video, reverts the
 * trial and then goes through HandleClosing, which lifts the wait and opens the next progress
 * panel. One flag, cleared at each opening, lets a single answer through for both buttons.
 */
#include "game/skins/trial/skin_offer_panel.hpp"

#include "game/analysis/game_analytics.hpp"
#include "game/flow/gameplay_controller.hpp"
#include "game/screens/lose_it_ui_behaviour.hpp"
#include "game/skins/background_skins_manager.hpp"
#include "game/skins/in_game_background_skins.hpp"
#include "game/skins/progress/no_progress_panel.hpp"
#include "game/skins/progress/skin_main_progress_panel.hpp"
#include "game/skins/trial/skin_showcase.hpp"
#include "framework/advertisement/rewarded.hpp"
#include "framework/analysis/analytics.hpp"
#include "framework/core/delayed_action.hpp"
#include "framework/ui/window_root.hpp"
#include "toolkit/animations/ui_loop_animation.hpp"
#include "toolkit/kit/dialog.hpp"
#include "engine/ui/panel_manager.hpp"

namespace Gameplay::UI::Meta::SkinsPurchase {
namespace {

namespace Rewarded = ExQiv::Advertisement::Advertising::Rewarded;

// An acceptance is reported only once the reward has been given, not at the tap.
void SendAnswer(const std::string& result) {
    Analytics::SendPopup("theme_offer", "theme_unlock", result);
}

} // namespace

SkinOfferPanel::SkinOfferPanel(Engine::PanelManager& manager, Skins::BackgroundSkinsManager& skins,
                               Skins::SkinLabel label, GameObject& popupsHolder)
    : Panel(manager, {.group = SkinsProgress::StagePanelGroup}),
      _skins(skins),
      _label(std::move(label)),
      _videoNotReady(popupsHolder) {}

void SkinOfferPanel::OnAcceptButton() {
    if (_buttonConsumed) {
        return;
    }
    // The flag is still clear here, so a tap without a loaded video brings up the popup and leaves
    // both buttons in use.
    if (!Rewarded::IsLoaded()) {
        _videoNotReady.TryInstantiate();
        return;
    }
    // Set before the routine starts, so that neither a second tap nor a decline can get in while
    // the video runs.
    _buttonConsumed = true;
    // Owned, not hosted: a video that was watched pays even if the panel has been closed meanwhile.
    Engine::StartRoutine(*this, ShowRewarded());
}

void SkinOfferPanel::OnDeclineButton() {
    // Reads and sets the flag in one step: the first decline finds false and goes on, and a later
    // tap finds true and stops.
    if (std::exchange(_buttonConsumed, true)) {
        return;
    }
    SendAnswer("close");
    _skins->RevertTrialSkinToPreviousSelected(false);
    _skins->InGameBackgroundSkins().UpdateInGameSkins();
    HandleClosing();
}

void SkinOfferPanel::OnInit() {
    // Subscribed at initialisation and not at opening, because this event is what opens the panel.
    _skins->OnStageChanged.Subscribe(*this, &SkinOfferPanel::OnStageChanged);
}

void SkinOfferPanel::OnOpen() {
    _buttonConsumed = false;
}

void SkinOfferPanel::OnStageChanged(Skins::SkinType endedStage) {
    // The argument is the stage that has ended, not the one that begins. With all rewarded themes
    // unlocked there is no offer and no wait.
    if (endedStage == Skins::SkinType::Trial && !_skins->AllRewardedSkinsUnlocked()) {
        // Kept for ShowRewarded, which needs the theme after the trial has been reverted.
        _trialBackgroundSkin = &_skins->GetTriedSkin();
        _label.Show(*_trialBackgroundSkin);
        // Every wait begun here is to be ended by HandleClosing, so a new way out of the panel has
        // to go through it as well.
        GameplayController::Instance().SetWaitForSkinOffer(true);
        Open();
    }
}

Routine SkinOfferPanel::ShowRewarded() {
    co_await Rewarded::ShowIfLoaded(true, "trial_skin_accept");
    if (Rewarded::LastReward()) {
        SendAnswer("accept");
        // The trial is ended first, then the theme is purchased, and the in-game skins are updated
        // last, when both changes are in place.
        _skins->RevertTrialSkinToPreviousSelected(true);
        _skins->PurchaseSkin(*_trialBackgroundSkin);
        _skins->InGameBackgroundSkins().UpdateInGameSkins();
        GameAnalytics::SendSkinUnlock("ads_offer", _trialBackgroundSkin->Name());
    } else {
        // A video without a reward reverts the trial as a decline does. The flag stays set, so the
        // offer can't be answered again before it next opens.
        _skins->RevertTrialSkinToPreviousSelected(false);
    }
    HandleClosing();
}

void SkinOfferPanel::HandleClosing() {
    GameplayController::Instance().SetWaitForSkinOffer(false);
    DelayedAction::ByFrame(*this, [this] {
        // Asked inside the delayed call, a frame after the answer, so a purchase just made counts:
        // if it was the last rewarded theme, the panel without progress opens.
        if (_skins->AllRewardedSkinsUnlocked()) {
            Manager().Open<SkinsProgress::NoProgressPanel>();
        } else {
            Manager().Open<SkinsProgress::SkinMainProgressPanel>();
        }
    });
}

SkinOfferPanel& MakeSkinOfferPanel(Engine::PanelManager& manager, Skins::BackgroundSkinsManager& skins) {
    RectTransform& root = ExQiv::UI::MakeWindowRoot("theme_offer", Kit::SortOrder::Popups);
    const Kit::PopupFrame popup = Kit::MakeDialog(
        root, {.titleTerm = "theme_offer_title", .contentSize = {760, 1090}, .hasCloseButton = false});
    // Taking the frame's own index moves the rays to just before it among the root's children, so
    // that they lie behind the frame.
    Skins::MakeSunburst(root).Object().SetSiblingIndex(popup.frame.Object().SiblingIndex());

    RectTransform& content = popup.content;
    const Skins::SkinLabel label = Skins::MakeSkinShowcase(content);
    Kit::MakeLabel(AddRect(content, "text").AcrossTop(Skins::ShowcaseHeight + 10, 124), "theme_offer_text");
    RectTransform& accept = AddRect(content, "accept").At(Anchor::Bottom, {0, 240}, Kit::Sizes().textButton);
    // Half of the height of 132 is 66, so the button's lower edge rests on that of the content.
    RectTransform& decline = AddRect(content, "close").At(Anchor::Bottom, {0, 66}, {440, 132});

    // The root also serves as the holder of the video-not-ready popup, which therefore belongs to
    // this window.
    auto& panel = root.Add<SkinOfferPanel>(manager, skins, label, root);
    Kit::MakeTextButton(accept, "theme_offer_accept", Kit::Palette().sky, "video")
        .button.Clicked.Subscribe(panel, &SkinOfferPanel::OnAcceptButton);
    accept.Add<LumoGames::UI::UiLoopAnimation>(LumoGames::UI::LoopSettings{.scaleMultiplier = 1.04f});
    Kit::MakeTextButton(decline, "theme_offer_decline", Kit::Palette().sand)
        .button.Clicked.Subscribe(panel, &SkinOfferPanel::OnDeclineButton);
    decline.Add<LoseItUIBehaviour>(decline.Add<Engine::CanvasGroup>());
    return panel;
}

} // namespace Gameplay::UI::Meta::SkinsPurchase
