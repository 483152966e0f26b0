/*
 * Declares the strategy that fades a popup, with its two durations and the alpha at the faded end.
 */
#pragma once

#include "toolkit/popups/animation/animation_strategy.hpp"

namespace LumoGames::PopupSystem::Scripts::AnimationStrategy {

/// Fades in from `fromAlpha`, and back to it.
class FadeAnimationStrategy final : public IAnimationStrategy {
public:
    // Three floats in a row: opening time, closing time, then alpha. Mixing them up still
    // compiles.
    FadeAnimationStrategy(float openAnimDuration, float closeAnimDuration, float fromAlpha)
        : _openAnimDuration(openAnimDuration), _closeAnimDuration(closeAnimDuration), _fromAlpha(fromAlpha) {}

    void PerformOpenAnimation(Popup& popup, Action onOpenAnimationEnded) const override;
    void PerformCloseAnimation(Popup& popup, Action onCloseAnimationEnded) const override;

private:
    float _openAnimDuration;
    float _closeAnimDuration;
    // Both the start of opening and the end of closing.
    float _fromAlpha;
};

} // namespace LumoGames::PopupSystem::Scripts::AnimationStrategy
