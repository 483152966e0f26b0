#pragma once

#include "engine/core/action.hpp"

namespace LumoGames::PopupSystem::Scripts {

class Popup;

namespace AnimationStrategy {

/// How a popup comes and goes. It keeps nothing of a popup, so several may share it. The actions may be
/// empty.
class IAnimationStrategy {
public:
    virtual ~IAnimationStrategy() = default;

    virtual void PerformOpenAnimation(Popup& popup, Action onOpenAnimationEnded) const = 0;
    virtual void PerformCloseAnimation(Popup& popup, Action onCloseAnimationEnded) const = 0;
};

} // namespace AnimationStrategy
} // namespace LumoGames::PopupSystem::Scripts
