#pragma once

#include <cstdint>

/// The running app's random numbers: the same seed replays a run.
namespace Engine::Random {

void Seed(std::uint32_t seed);

/// Uniform from `min` to `max`.
float Range(float min, float max);

/// Uniform in [0, count). Throws when there is nothing to choose from.
int Index(int count);

} // namespace Engine::Random
