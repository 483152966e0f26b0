/*
 * Shows a card for the next theme shortly after a main stage ends, and takes it away when the
 * change to the trial asks for that. The change hands over a completion callback, which is kept
 * while the closing clip runs; the clip's event then hides the card and calls it. The controller
 * sits on the parent of the object it switches on and off, so it stays subscribed while the card
 * is hidden.
 */
#include "game/skins/trial/to_trial_animation_controller.hpp"

#include "game/flow/gameplay_controller.hpp"
#include "game/skins/background_skins_manager.hpp"
#include "game/skins/trial/skin_showcase.hpp"
#include "framework/core/delayed_action.hpp"
#include "framework/logging/log.hpp"
#include "toolkit/kit/popup_frame.hpp"
#include "engine/animation/animator.hpp"
#include "engine/assets/resources.hpp"

#include <fmt/format.h>

namespace Gameplay::UI::Meta::SkinsProgress::ToTrialAnimation {
namespace {

/// Lets the cover's wave get under way first.
constexpr float AnimatorYield = 0.3f;

} // namespace

ToTrialAnimationController::ToTrialAnimationController(Skins::BackgroundSkinsManager& skins,
                                                       Engine::Animator& animator,
                                                       Engine::Image& imageRenderer, Skins::SkinLabel label)
    : _skins(skins), _sbjAnimator(animator), _imageRenderer(imageRenderer), _label(std::move(label)) {}

void ToTrialAnimationController::OnAnimationClosed() {
    Log::Info("ToTrialAnimationController", fmt::format("OnAnimationClose: [{}]", Object().Name()));
    Hide();
    // Emptied before the call, so a second event from the animator can't report the same change as
    // done twice.
    if (const Action onDone = std::exchange(_changeToTrialOperationCallback, {})) {
        onDone();
    }
}

void ToTrialAnimationController::Awake() {
    Hide();
    _sbjAnimator->Bind("dissolveRadius", 1, [image = _imageRenderer](float radius) {
        image->CustomMaterial().SetFloat("_Radius", radius);
    });
    // Whatever event the animator raises counts as the end of the closing clip, so no other clip
    // may carry one.
    _sbjAnimator->EventReached.Subscribe(*this, [this](const std::string&) { OnAnimationClosed(); });
    _skins->OnStageChanged.Subscribe(*this, &ToTrialAnimationController::OnStageChanged);
    _skins->ChangeToTrialProcess().RegisterOperation(
        *this, [this](Action onDone) { ChangeToTrialOperation(std::move(onDone)); });
    GameplayController::OnLevelStarted().Subscribe(*this, &ToTrialAnimationController::OnLevelStarted);
}

void ToTrialAnimationController::OnApplicationQuit() {
    // A change still waiting for the card is reported as done here, since the closing clip won't
    // get to finish.
    if (_changeToTrialOperationCallback) {
        _changeToTrialOperationCallback();
    }
}

void ToTrialAnimationController::OnStageChanged(Skins::SkinType endedStage) {
    // The end of a trial brings no card, nor does a main stage once every rewarded theme is
    // unlocked.
    if (endedStage == Skins::SkinType::Main && !_skins->AllRewardedSkinsUnlocked()) {
        DelayedAction::BySeconds(_pendingShow, AnimatorYield, [this] { Show(); });
    }
}

// A level that starts before the change has been asked for has cut the win's sequence short.
void ToTrialAnimationController::OnLevelStarted() {
    if (!_changeToTrialOperationCallback) {
        Hide();
    }
}

void ToTrialAnimationController::ChangeToTrialOperation(Action onDone) {
    // Stored before the branch, since OnAnimationClosed takes the callback from here. With the
    // card hidden no clip would raise the event, so the change is completed at once, which also
    // drops a card still waiting out its 0.3 seconds.
    _changeToTrialOperationCallback = std::move(onDone);
    if (_sbjAnimator->IsActiveAndEnabled()) {
        _sbjAnimator->CrossFade("Close", 0.2f);
    } else {
        OnAnimationClosed();
    }
}

void ToTrialAnimationController::Show() {
    _label.Show(_skins->TargetSkin());
    _sbjAnimator->Object().SetActive(true);
    _sbjAnimator->Rebind();
    _sbjAnimator->Play("Open");
}

void ToTrialAnimationController::Hide() {
    // Drops a show that is still pending, or the card would come up after it was hidden.
    _pendingShow.Renew();
    if (_sbjAnimator) {
        _sbjAnimator->Object().SetActive(false);
    }
}

ToTrialAnimationController& MakeToTrialAnimation(GameObject& parent, Skins::BackgroundSkinsManager& skins) {
    RectTransform& root = AddRect(parent, "to_trial");
    RectTransform& shown = AddRect(root, "announcement");
    Engine::Image& rays = Skins::MakeSunburst(shown);
    const Kit::PopupFrame popup =
        Kit::MakePopupFrame(shown, {.titleTerm = "theme_trial_title",
                                    .contentSize = {680, Skins::ShowcaseHeight + 90},
                                    .color = Kit::Palette().sun,
                                    .hasCloseButton = false});
    popup.card.SetRaycastTarget(false);
    const Skins::SkinLabel label = Skins::MakeSkinShowcase(popup.content);
    // The content is 680 high: 590 for the showcase and 90 below it, of which this text takes 84.
    Kit::MakeLabel(AddRect(popup.content, "text").AcrossBottom(0, 84), "theme_trial_text")
        .SetParameter("LEVELS", Skins::BackgroundSkinsManager::TrialStageLength);

    auto& animator = shown.Add<Engine::Animator>(
        Engine::AnimatorController::Read(Engine::Resources::LoadJson("animations/to_trial.json")));
    return root.Add<ToTrialAnimationController>(skins, animator, rays, label);
}

} // namespace Gameplay::UI::Meta::SkinsProgress::ToTrialAnimation
