#pragma once

#include "engine/animation/animator.hpp"

/// A switch that an animator shows by its states "On" and "Off".
class ToggleController final : public Engine::Component {
public:
    struct Settings {
        bool value = false;
        /// With it, `transitionDuration` is a fraction of the state being left; without, seconds.
        bool useNormalizedTime = true;
        float transitionDuration = 0.1f;
    };

    ToggleController(Engine::Animator& sbjAnimator, Settings settings)
        : _sbjAnimator(sbjAnimator), _settings(settings) {}

    bool Value() const { return _settings.value; }
    /// The first call counts as a change, whatever it sets.
    void SetValue(bool on);
    void Toggle() { SetValue(!Value()); }

    Event<bool> OnValueChanged;

private:
    void OnEnable() override;

    Ref<Engine::Animator> _sbjAnimator;
    Settings _settings;
    bool _isInit = false;
};
