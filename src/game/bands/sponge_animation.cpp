/*
 * Guards against a second play with a flag that is tested and set in one step.
 */
#include "game/bands/sponge_animation.hpp"

#include <stdexcept>
#include <utility>

void ISpongeAnimation::MarkPlayed() {
    if (std::exchange(_played, true)) {
        throw std::logic_error("Animation already played");
    }
}
