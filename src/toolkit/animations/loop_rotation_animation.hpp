#pragma once

#include "engine/scene/component.hpp"

namespace LumoGames::UI {

struct RotationSettings {
    /// Euler angles.
    Vec3 to{0};
    Ease ease = Ease::InOutBack;
    float duration = 0.75f;
    /// The pause at `to`.
    float loopDelay = 0;
    float initialDelay = 0;
};

/// Rocks its object to and fro for as long as it is enabled.
class LoopRotationAnimation final : public Engine::Component {
public:
    explicit LoopRotationAnimation(RotationSettings settings) : _settings(settings) {}

    /// Without the delay it turns only once.
    void Play(bool shouldUseDelay);
    /// Leaves the object at the rotation that it was made with.
    void Stop();

private:
    void Awake() override { _initialLocalRotation = Object().LocalRotation(); }
    void OnEnable() override { Play(true); }
    void OnDisable() override { Stop(); }

    RotationSettings _settings;
    Quat _initialLocalRotation = Engine::NoRotation;
    Engine::Tween _sequence;
};

} // namespace LumoGames::UI
