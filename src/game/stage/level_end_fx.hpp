#pragma once

#include "engine/scene/component.hpp"

namespace Engine {
class ParticleSystem;
}

/// Particle systems that are played as one effect.
class LevelEndFX final : public Engine::Component {
public:
    explicit LevelEndFX(std::vector<Ref<Engine::ParticleSystem>> particles);

    /// From the start, also when it is already playing.
    void Play();
    /// Its particles vanish at once.
    void Stop();

private:
    void Awake() override { Stop(); }

    std::vector<Ref<Engine::ParticleSystem>> _particles;
    Engine::Scope _pendingStart;
};

/// The effect of assets/effects/`name`.json. It fills `parent`, a UI object, lies over that one's earlier
/// children and takes no touches.
LevelEndFX& MakeLevelEndFX(GameObject& parent, const std::string& name);
