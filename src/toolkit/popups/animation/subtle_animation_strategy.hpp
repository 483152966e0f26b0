#pragma once

#include "toolkit/popups/animation/animation_strategy.hpp"

namespace LumoGames::PopupSystem::Scripts::AnimationStrategy {

/// Rises into its place as it fades in, and fades out where it is. It comes from and goes to
/// `destinationScale`.
class SubtleAnimationStrategy final : public IAnimationStrategy {
public:
    SubtleAnimationStrategy(float openAnimDuration, float closeAnimDuration, float destinationScale)
        : _openAnimDuration(openAnimDuration),
          _closeAnimDuration(closeAnimDuration),
          _destinationScale(destinationScale) {}

    void PerformOpenAnimation(Popup& popup, Action onOpenAnimationEnded) const override;
    void PerformCloseAnimation(Popup& popup, Action onCloseAnimationEnded) const override;

private:
    float _openAnimDuration;
    float _closeAnimDuration;
    float _destinationScale;
};

} // namespace LumoGames::PopupSystem::Scripts::AnimationStrategy
