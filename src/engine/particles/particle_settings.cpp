/*
 * Reads a particle system's settings from JSON and draws random numbers from the ranges among
 * them. Values that other particle code divides by are checked here, while the JSON is at hand to
 * name the faulty key.
 */
#include "engine/particles/particle_settings.hpp"

#include "engine/assets/json_reader.hpp"
#include "engine/core/random.hpp"

#include <nlohmann/json.hpp>

namespace Engine {

RandomRange RandomRange::Read(const JsonReader& json) {
    // A lone number fills both ends: 3 becomes {3, 3}, while [2, 5] becomes {2, 5}.
    const Vec2 ends = json.Value().is_array() ? json.As<Vec2>() : Vec2(json.As<float>());
    if (ends.x > ends.y) {
        json.Fail("must give the least value first");
    }
    return {ends.x, ends.y};
}

float RandomRange::Draw() const {
    return Random::Range(min, max);
}

ParticleSettings ParticleSettings::Read(const JsonReader& json) {
    const Curve constant({{.time = 0, .value = 1}});
    // Read ahead of the rest because it is also the fallback for `anchorTo`; with `anchor` alone,
    // the line of birth shrinks to one point.
    const Vec2 anchor = json.Get("anchor", Vec2(0.5f));
    ParticleSettings settings{
        .picture = json.Get<std::string>("picture"),
        .colors = json.Get<std::vector<Color>>("colors"),
        .anchor = anchor,
        .anchorTo = json.Get("anchorTo", anchor),
        .offset = json.Get("offset", Vec2(0)),
        .count = json.Get<int>("count"),
        .delay = json.Get("delay", 0.0f),
        .duration = json.Get("duration", 0.0f),
        .lifetime = json.Get<RandomRange>("lifetime"),
        .direction = json.Get("direction", RandomRange{0, 360}),
        .radius = json.Get("radius", RandomRange{}),
        .speed = json.Get("speed", RandomRange{}),
        .gravity = json.Get("gravity", 0.0f),
        .drag = json.Get("drag", 0.0f),
        .size = json.Get<RandomRange>("size"),
        .spin = json.Get("spin", RandomRange{}),
        .tumble = json.Get("tumble", RandomRange{}),
        .sizeOverLife = json.Get("sizeOverLife", constant),
        .alphaOverLife = json.Get("alphaOverLife", constant),
    };
    // `MakeParticle` takes the remainder by the number of colours, so an empty list would divide
    // by zero.
    if (settings.colors.empty()) {
        json["colors"].Fail("must have a colour");
    }
    // The ends are already in order, so checking the lower one covers the whole range. `Paint`
    // divides by the lifetime.
    if (settings.lifetime.min <= 0) {
        json["lifetime"].Fail("must be above 0");
    }
    return settings;
}

} // namespace Engine
