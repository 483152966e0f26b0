#pragma once

#include "engine/ui/graphic.hpp"

namespace LumoGames::UI {

struct ToggleChangeSettings {
    float changeDuration = 0.25f;
    Vec2 onAnchoredPos{100, 0};
    Vec2 offAnchoredPos{-100, 0};
    Color onColor{0, 1, 0, 1};
    Color offColor{1, 0, 0, 1};
};

/// Slides the knob and recolours the track of the `Toggle` on its object.
class ToggleChangeAnimation final : public Engine::Component {
public:
    ToggleChangeAnimation(Engine::Graphic& checkmarkImage, Engine::Graphic& toggleBackground,
                          ToggleChangeSettings settings = {});

private:
    void Awake() override;
    void Show(bool isOn);

    Ref<Engine::Graphic> _checkmarkImage;
    Ref<Engine::Graphic> _toggleBackground;
    ToggleChangeSettings _settings;
    Engine::Tween _tweenSequence;
};

} // namespace LumoGames::UI
