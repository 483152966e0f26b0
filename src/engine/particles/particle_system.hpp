#pragma once

#include "engine/particles/particle_settings.hpp"
#include "engine/render/texture.hpp"
#include "engine/ui/graphic.hpp"

namespace Engine {

/// Throws flat particles about its rectangle. It is a graphic of the UI, so it can lie over the
/// scene or over a window alike.
class ParticleSystem final : public Graphic {
public:
    explicit ParticleSystem(ParticleSettings settings);

    /// Begins the emission anew.
    void Play();
    /// Ends the emission, and the particles with it.
    void Stop();

    int ParticleCount() const { return static_cast<int>(_particles.size()); }

    void Paint(UiPainter& painter, const Area& area) override;

private:
    struct Particle {
        Vec2 position{0};
        Vec2 velocity{0};
        float age = 0;
        float lifetime = 0;
        float size = 0;
        /// In radians, and radians a second.
        float angle = 0;
        float spin = 0;
        float tumble = 0;
        Color color;
        int frame = 0;
    };

    void Update() override;
    void OnDisable() override { Stop(); }

    void Emit(float seconds);
    Particle MakeParticle(const Area& area) const;
    void Move(Particle& particle, float seconds) const;

    ParticleSettings _settings;
    TexturePtr _texture;
    int _frameCount;
    std::vector<Particle> _particles;
    float _time = 0;
    int _unborn = 0;
};

} // namespace Engine
