/*
 * Dims what lies behind a popup by fading one graphic's alpha up on opening and back to 0 on
 * closing. Running tweens are killed before a new fade starts, so two fades do not pull at the
 * same alpha.
 */
#include "toolkit/popups/background/default_background.hpp"

#include "toolkit/extensions/callbacks.hpp"
#include "toolkit/kit/widgets.hpp"

namespace LumoGames::PopupSystem::Scripts::Background {

DefaultBackground::DefaultBackground(Engine::Graphic& backgroundImage, BackgroundFade fade)
    : _backgroundImage(backgroundImage), _fade(fade) {}

void DefaultBackground::Setup() {
    Engine::KillTweens(*_backgroundImage);
    _backgroundImage->SetAlpha(0);
}

void DefaultBackground::Clear() {
    SetCloseCallback({});
    Setup();
}

void DefaultBackground::Open(Action closeCallback, Action onOpened) {
    SetCloseCallback(std::move(closeCallback));
    Setup();
    _backgroundImage->TweenFade(_fade.destinationAlphaValue, _fade.openAnimDuration)
        .OnComplete(std::move(onOpened));
}

void DefaultBackground::Close(Action onClosed) {
    Engine::KillTweens(*_backgroundImage);
    // Clear runs before the callback, because the callback can lead to the popup destroying this
    // backdrop.
    _backgroundImage->TweenFade(0, _fade.closeAnimDuration).OnComplete([this, onClosed] {
        Clear();
        Extensions::SafeInvoke(onClosed);
    });
}

BackgroundItem& MakeDefaultBackground(GameObject& parent) {
    Engine::Image& dimmer = Kit::MakeDimmer(parent);
    // Starts transparent, so nothing is dimmed before the first Open.
    dimmer.SetAlpha(0);
    return dimmer.Object().Add<DefaultBackground>(dimmer);
}

} // namespace LumoGames::PopupSystem::Scripts::Background
