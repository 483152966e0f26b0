/*
 * Animates the popup's scale between 0 and 1, handing the callback to the tween to run on
 * completion.
 */
#include "toolkit/popups/animation/default_animation_strategy.hpp"

#include "toolkit/popups/popup.hpp"

namespace LumoGames::PopupSystem::Scripts::AnimationStrategy {

void DefaultAnimationStrategy::PerformOpenAnimation(Popup& popup, Action onOpenAnimationEnded) const {
    // A popup may still be at full size, so it is set to nothing before it grows.
    popup.Object().SetLocalScale(Vec3(0));
    popup.Object().TweenScale(1, _openAnimDuration).OnComplete(std::move(onOpenAnimationEnded));
}

void DefaultAnimationStrategy::PerformCloseAnimation(Popup& popup, Action onCloseAnimationEnded) const {
    // Sets no starting scale: the popup shrinks from the one it has.
    popup.Object().TweenScale(0, _closeAnimDuration).OnComplete(std::move(onCloseAnimationEnded));
}

} // namespace LumoGames::PopupSystem::Scripts::AnimationStrategy
