/*
 * Lights a row of pips to match a progress value, and ties the row's scale to the level events
 * while it is enabled: a start grows it, a completion shrinks it. UpdateProgress works on whatever
 * pips have been put in AnimatorObjects.
 */
#include "game/skins/progress/animator_entry_progress_bar.hpp"

#include "game/flow/gameplay_controller.hpp"
#include "game/skins/background_skins_manager.hpp"

namespace {

constexpr float ScaleTime = 0.4f;
constexpr float CrossFadeTime = 0.1f;
/// A pip lights a little early, so that rounding never leaves it dark.
constexpr float LightsAt = 0.95f;

} // namespace

using Gameplay::GameplayController;

void AnimatorEntryProgressBar::UpdateProgress(float progress) {
    const auto count = static_cast<float>(_animatorObjects.size());
    if (const auto& resizing = _settings.resizing) {
        const Vec2 amounts = resizing->entriesAmountRange;
        // Seven pips in an amount range of 5 to 9 give 0.5, so a size range of 600 to 680 yields
        // 640. Amounts outside the range keep the nearest end's width.
        const float t = Engine::Clamp01((count - amounts.x) / (amounts.y - amounts.x));
        Rect().SetSizeDelta(
            {Engine::Lerp(resizing->sizeRange.x, resizing->sizeRange.y, t), Rect().SizeDelta().y});
    }
    // With five pips, progress 0.4 and the extra one, this is 3, which lights indices 0 to 2.
    const float filled = progress * count + (_settings.startWithOneFilled ? 1.0f : 0.0f);
    for (std::size_t i = 0; i < _animatorObjects.size(); ++i) {
        const bool isOn = filled >= static_cast<float>(i) + LightsAt;
        _animatorObjects[i]->CrossFade(isOn ? _settings.onClipName : _settings.offClipName, CrossFadeTime);
    }
}

void AnimatorEntryProgressBar::OnEnable() {
    GameplayController::OnLevelStarted().Subscribe(*this, &AnimatorEntryProgressBar::OnLevelStarted);
    GameplayController::OnLevelCompleted().Subscribe(*this, &AnimatorEntryProgressBar::OnLevelCompleted);
}

void AnimatorEntryProgressBar::OnDisable() {
    GameplayController::OnLevelStarted().Unsubscribe(*this);
    GameplayController::OnLevelCompleted().Unsubscribe(*this);
}

void AnimatorEntryProgressBar::OnLevelStarted() {
    if (Gameplay::Skins::BackgroundSkinsManager::Instance().AllRewardedSkinsUnlocked()) {
        Object().SetActive(false);
    }
    // A shrink from the last completion may still be waiting out its delay; left alive, it would
    // hide the row during the new level.
    KillTweens(Object());
    Object().TweenScale(1, ScaleTime).With(Ease::OutBack);
}

void AnimatorEntryProgressBar::OnLevelCompleted() {
    Object().TweenScale(0, ScaleTime).With(Ease::InBack).Delay(1);
}
