#pragma once

#include "engine/assets/json_reader.hpp"
#include "engine/particles/particle_settings.hpp"

namespace LumoGames::DataStructures {

/// A varying value of a particle system, and a number that goes with it.
struct MinMaxCurveFloatPair {
    Engine::RandomRange minMaxCurve;
    float floatValue = 0;

    static MinMaxCurveFloatPair Read(const Engine::JsonReader& json) {
        return {json.Get<Engine::RandomRange>("min_max_curve"), json.Get<float>("float_value")};
    }
};

} // namespace LumoGames::DataStructures
