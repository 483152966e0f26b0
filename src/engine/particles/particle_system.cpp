/*
 * Emits, moves and paints the particles of one system. `Play` restarts the clock and sets how many
 * are still to be born; from then on each `Update` emits those that are due, moves all of them and
 * drops those that have outlived their lifetime. `Paint` derives size, shade and tilt from a
 * particle's age, so these are not stored. `_unborn` drives it all: it says whether to emit, when
 * the next birth is due, and which direction and colour it gets.
 */
#include "engine/particles/particle_system.hpp"

#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/ui_painter.hpp"

namespace Engine {
namespace {

/// How bright a tumbling particle is when it is seen edge-on.
constexpr float EdgeOnBrightness = 0.75f;

Vec2 Heading(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

} // namespace

// The members are initialised in the order of their declaration, and each needs the one before it.
// The picture is a row of squares, so 256 by 64 pixels give 4 frames. At least one frame is kept
// because `Paint` divides by the count.
ParticleSystem::ParticleSystem(ParticleSettings settings)
    : Graphic(Colors::White),
      _settings(std::move(settings)),
      _texture(Sprite::Load(_settings.picture).texture),
      _frameCount(std::max(1, static_cast<int>(_texture->NaturalSize().x / _texture->NaturalSize().y))) {}

// Particles already in flight are kept and live out their time beside the new ones.
void ParticleSystem::Play() {
    _time = 0;
    _unborn = _settings.count;
}

void ParticleSystem::Stop() {
    _unborn = 0;
    _particles.clear();
}

// Newborn particles are moved in the same frame, by its whole length.
void ParticleSystem::Update() {
    const float seconds = Time::DeltaTime();
    if (_unborn > 0) {
        Emit(seconds);
    }
    for (Particle& particle : _particles) {
        Move(particle, seconds);
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::Emit(float seconds) {
    _time += seconds;
    const Area area = Rect().Place().area;
    const float interval = _settings.duration / _settings.count;
    // Births lie one interval apart: a count of 4, a delay of 1 and a duration of 2 give 1, 1.5, 2
    // and 2.5 seconds. A long frame catches up on several, and a duration of 0 releases all at
    // once. `Update` calls this only while some are unborn, so the count divided by is not 0.
    for (; _unborn > 0 && _settings.delay + (_settings.count - _unborn) * interval <= _time; --_unborn) {
        _particles.push_back(MakeParticle(area));
    }
}

// `_unborn` still includes the particle being made, so it runs from the count down to 1. Leaving
// the random part aside, 3, 2 and 1 give fans of about 0.85, 0.24 and 0.62.
ParticleSystem::Particle ParticleSystem::MakeParticle(const Area& area) const {
    // Directions fan out evenly, where chance would leave clumps and gaps.
    const float fan =
        glm::fract(_unborn * glm::golden_ratio<float>() + Random::Range(0, 1) / _settings.count);
    const Vec2 heading = Heading(glm::radians(Lerp(_settings.direction.min, _settings.direction.max, fan)));
    const Vec2 anchor = Lerp(_settings.anchor, _settings.anchorTo, Random::Range(0, 1));
    const Vec2 origin = area.min + area.Size() * anchor + _settings.offset;
    // Colours take turns, so that even a few particles show them all.
    return {.position = origin + heading * _settings.radius.Draw(),
            .velocity = heading * _settings.speed.Draw(),
            .lifetime = _settings.lifetime.Draw(),
            .size = _settings.size.Draw(),
            .angle = Random::Range(0, glm::two_pi<float>()),
            .spin = glm::radians(_settings.spin.Draw()),
            .tumble = glm::radians(_settings.tumble.Draw()),
            .color = _settings.colors[_unborn % _settings.colors.size()],
            .frame = Random::Index(_frameCount)};
}

void ParticleSystem::Move(Particle& particle, float seconds) const {
    particle.age += seconds;
    particle.velocity.y -= _settings.gravity * seconds;
    // Exponential decay makes the loss independent of the frame rate: two steps of half a second
    // slow a particle as much as one of a second.
    particle.velocity *= std::exp(-_settings.drag * seconds);
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
}

void ParticleSystem::Paint(UiPainter& painter, const Area&) {
    for (const Particle& particle : _particles) {
        const float life = particle.age / particle.lifetime;
        // The cosine of the angle tumbled so far: 1 is flat to the viewer, 0 edge-on, and below 0
        // the back shows. It scales the second axis of the twist; at 60 degrees that is 0.5, with
        // a brightness of 0.875.
        const float facing = std::cos(particle.tumble * particle.age);
        const float half = particle.size * _settings.sizeOverLife.Evaluate(life) / 2;
        const Vec2 right = Heading(particle.angle);

        const float light = Lerp(EdgeOnBrightness, 1.0f, std::abs(facing));
        const Color shade{light, light, light, _settings.alphaOverLife.Evaluate(life)};
        // With 4 frames, frame 1 spans 0.25 to 0.5 of the texture's width.
        const Area uv{{float(particle.frame) / _frameCount, 0}, {float(particle.frame + 1) / _frameCount, 1}};
        painter.Draw({.area = {particle.position - half, particle.position + half},
                      .color = particle.color * shade * GetColor(),
                      .texture = _texture,
                      .uv = uv,
                      .twist = {right, Vec2(-right.y, right.x) * facing}});
    }
}

} // namespace Engine
