/*
 * Skips the animation and reports the end at once, leaving the popup as it is.
 */
#include "toolkit/popups/animation/instant_popup_animation.hpp"

#include "toolkit/extensions/callbacks.hpp"

namespace LumoGames::PopupSystem::Scripts::AnimationStrategy {

void InstantPopupAnimation::PerformOpenAnimation(Popup& /*popup*/, Action onOpenAnimationEnded) const {
    // Runs within this call, so the caller must be ready for it before opening.
    Extensions::SafeInvoke(onOpenAnimationEnded);
}

void InstantPopupAnimation::PerformCloseAnimation(Popup& /*popup*/, Action onCloseAnimationEnded) const {
    Extensions::SafeInvoke(onCloseAnimationEnded);
}

} // namespace LumoGames::PopupSystem::Scripts::AnimationStrategy
