/*
 * Declares the strategy that scales a popup, holding nothing but its two durations.
 */
#pragma once

#include "toolkit/popups/animation/animation_strategy.hpp"

namespace LumoGames::PopupSystem::Scripts::AnimationStrategy {

/// Grows from nothing, and shrinks back to it.
class DefaultAnimationStrategy final : public IAnimationStrategy {
public:
    // Opening comes first, closing second; both are floats, so the compiler won't notice a swap.
    DefaultAnimationStrategy(float openAnimDuration, float closeAnimDuration)
        : _openAnimDuration(openAnimDuration), _closeAnimDuration(closeAnimDuration) {}

    void PerformOpenAnimation(Popup& popup, Action onOpenAnimationEnded) const override;
    void PerformCloseAnimation(Popup& popup, Action onCloseAnimationEnded) const override;

private:
    // Set only by the constructor, so popups that share the strategy share its timing.
    float _openAnimDuration;
    float _closeAnimDuration;
};

} // namespace LumoGames::PopupSystem::Scripts::AnimationStrategy
