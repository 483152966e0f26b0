/*
 * Opens a popup with a fade, a change of scale and a rise together, and closes it with the fade
 * and scale alone. Only one tween of each set carries the callback.
 */
#include "toolkit/popups/animation/subtle_animation_strategy.hpp"

#include "toolkit/popups/popup.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/rect_transform.hpp"

namespace LumoGames::PopupSystem::Scripts::AnimationStrategy {
namespace {

constexpr float Rise = 150;

} // namespace

// The three tweens share one duration, so the callback on the rise marks the end of them all.
void SubtleAnimationStrategy::PerformOpenAnimation(Popup& popup, Action onOpenAnimationEnded) const {
    popup.CanvasGroup().SetAlpha(0);
    popup.CanvasGroup().TweenFade(1, _openAnimDuration);
    popup.Object().SetLocalScale(Vec3(_destinationScale));
    popup.Object().TweenScale(1, _openAnimDuration);

    // A rise that is still under way would pass for the place of rest.
    RectTransform& rect = popup.Rect();
    Engine::CompleteTweens(rect);
    const float restY = rect.Y();
    // From a rest at 0 the popup starts at -150; OutBack carries it slightly past 0 before it
    // settles.
    rect.SetY(restY - Rise);
    rect.TweenY(restY, _openAnimDuration).With(Ease::OutBack).OnComplete(std::move(onOpenAnimationEnded));
}

void SubtleAnimationStrategy::PerformCloseAnimation(Popup& popup, Action onCloseAnimationEnded) const {
    popup.CanvasGroup().TweenFade(0, _closeAnimDuration);
    // The height is left alone, so the next opening finds the place of rest.
    popup.Object()
        .TweenScale(_destinationScale, _closeAnimDuration)
        .OnComplete(std::move(onCloseAnimationEnded));
}

} // namespace LumoGames::PopupSystem::Scripts::AnimationStrategy
