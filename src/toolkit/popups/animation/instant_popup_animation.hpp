/*
 * Declares the strategy for popups that appear and vanish at once; it has no fields, so one object
 * can serve them all.
 */
#pragma once

#include "toolkit/popups/animation/animation_strategy.hpp"

namespace LumoGames::PopupSystem::Scripts::AnimationStrategy {

/// No animation at all.
class InstantPopupAnimation final : public IAnimationStrategy {
public:
    void PerformOpenAnimation(Popup& popup, Action onOpenAnimationEnded) const override;
    void PerformCloseAnimation(Popup& popup, Action onCloseAnimationEnded) const override;
};

} // namespace LumoGames::PopupSystem::Scripts::AnimationStrategy
