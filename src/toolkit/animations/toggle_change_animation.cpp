/*
 * Follows the toggle on the same object: each change of its value starts a sequence that moves the
 * checkmark and recolours the background together, over one duration. `Awake` subscribes first and
 * then shows the present state.
 */
#include "toolkit/animations/toggle_change_animation.hpp"

#include "engine/ui/toggle.hpp"

namespace LumoGames::UI {

ToggleChangeAnimation::ToggleChangeAnimation(Engine::Graphic& checkmarkImage,
                                             Engine::Graphic& toggleBackground, ToggleChangeSettings settings)
    : _checkmarkImage(checkmarkImage), _toggleBackground(toggleBackground), _settings(settings) {}

void ToggleChangeAnimation::Awake() {
    auto& toggle = Object().Get<Engine::Toggle>();
    toggle.ValueChanged.Subscribe(*this, &ToggleChangeAnimation::Show);
    Show(toggle.IsOn());
    // Finishes the sequence just started, so that the first state appears without a slide.
    _tweenSequence.Complete();
}

void ToggleChangeAnimation::Show(bool isOn) {
    const Vec2 position = isOn ? _settings.onAnchoredPos : _settings.offAnchoredPos;
    const Color color = isOn ? _settings.onColor : _settings.offColor;
    // After a quick second change, two sequences would otherwise pull at the same graphics.
    _tweenSequence.Kill();
    _tweenSequence =
        Engine::Sequence(*this)
            .Append(_checkmarkImage->Rect().TweenAnchoredPosition(position, _settings.changeDuration))
            .Join(_toggleBackground->TweenColor(color, _settings.changeDuration));
}

} // namespace LumoGames::UI
