/*
 * Draws every number from one Mersenne Twister kept in the running app's store, so a call without
 * an app throws, and a new app begins with a random seed.
 */
#include "engine/core/random.hpp"

#include "engine/core/store.hpp"

#include <random>
#include <stdexcept>

namespace Engine::Random {
namespace {

struct Generator {
    std::mt19937 bits{std::random_device()()};
};

} // namespace

void Seed(std::uint32_t seed) {
    Static<Generator>().bits.seed(seed);
}

float Range(float min, float max) {
    return min + (max - min) * std::uniform_real_distribution<float>()(Static<Generator>().bits);
}

int Index(int count) {
    if (count <= 0) {
        throw std::out_of_range("Can't choose from nothing.");
    }
    // Both ends are inclusive, so a count of 3 gives 0, 1 or 2.
    return std::uniform_int_distribution(0, count - 1)(Static<Generator>().bits);
}

} // namespace Engine::Random
