/*
 * Animates the alpha of the popup's canvas group and leaves its scale and place alone.
 */
#include "toolkit/popups/animation/fade_animation_strategy.hpp"

#include "toolkit/popups/popup.hpp"
#include "engine/ui/canvas_group.hpp"

namespace LumoGames::PopupSystem::Scripts::AnimationStrategy {

void FadeAnimationStrategy::PerformOpenAnimation(Popup& popup, Action onOpenAnimationEnded) const {
    // Sets the start outright, since the group may still be opaque.
    popup.CanvasGroup().SetAlpha(_fromAlpha);
    popup.CanvasGroup().TweenFade(1, _openAnimDuration).OnComplete(std::move(onOpenAnimationEnded));
}

void FadeAnimationStrategy::PerformCloseAnimation(Popup& popup, Action onCloseAnimationEnded) const {
    // Ends at the alpha that opening starts from, so a value above 0 leaves the popup faintly
    // visible.
    popup.CanvasGroup()
        .TweenFade(_fromAlpha, _closeAnimDuration)
        .OnComplete(std::move(onCloseAnimationEnded));
}

} // namespace LumoGames::PopupSystem::Scripts::AnimationStrategy
