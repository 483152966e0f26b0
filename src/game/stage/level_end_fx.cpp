/*
 * Plays a group of particle systems together and hides them by switching their objects off, which
 * is also their state after Awake. Play switches them on and starts them a moment later from a
 * scope that Stop renews.
 */
#include "game/stage/level_end_fx.hpp"

#include "framework/core/delayed_action.hpp"
#include "engine/assets/resources.hpp"
#include "engine/particles/particle_system.hpp"

using Engine::ParticleSystem;

namespace {

constexpr float StartDelay = 0.01f;

} // namespace

LevelEndFX::LevelEndFX(std::vector<Ref<ParticleSystem>> particles) : _particles(std::move(particles)) {}

void LevelEndFX::Play() {
    for (const Ref<ParticleSystem>& system : _particles) {
        system->Object().SetActive(true);
    }
    DelayedAction::BySeconds(_pendingStart, StartDelay, [this] {
        for (const Ref<ParticleSystem>& system : _particles) {
            // Stopping first makes a system that is already running begin again.
            system->Stop();
            system->Play();
        }
    });
}

void LevelEndFX::Stop() {
    // A start that still waits would otherwise play systems that have just been hidden.
    _pendingStart.Renew();
    for (const Ref<ParticleSystem>& system : _particles) {
        system->Object().SetActive(false);
    }
}

LevelEndFX& MakeLevelEndFX(GameObject& parent, const std::string& name) {
    GameObject& effect = AddRect(parent, name + "_fx");
    std::vector<Ref<ParticleSystem>> particles;
    // Each item of the JSON list becomes a particle system on a rectangle of its own.
    for (const Engine::JsonReader& emitter :
         Engine::Resources::LoadJson("effects/" + name + ".json").Items()) {
        particles.emplace_back(
            AddRect(effect, "particles").Add<ParticleSystem>(emitter.As<Engine::ParticleSettings>()));
    }
    return effect.Add<LevelEndFX>(std::move(particles));
}
