/*
 * Counts overlapping holds so that the first one saves the time scale and the last one restores
 * it.
 */
#include "framework/advertisement/full_screen/time_scale_hold.hpp"

#include "engine/core/store.hpp"
#include "engine/core/time.hpp"

namespace ExQiv::Advertisement {
namespace {

struct Holds {
    int count = 0;
    float scaleBefore = 1;
};

} // namespace

TimeScaleHold::TimeScaleHold(bool stopTime) {
    if (Holds& holds = Engine::Static<Holds>(); holds.count++ == 0) {
        // Saved by the first hold only: a later one could find the scale already at 0 and save
        // that.
        holds.scaleBefore = Engine::Time::Scale();
    }
    if (stopTime) {
        Engine::Time::SetScale(0);
    }
}

TimeScaleHold::~TimeScaleHold() {
    if (Holds& holds = Engine::Static<Holds>(); --holds.count == 0) {
        Engine::Time::SetScale(holds.scaleBefore);
    }
}

} // namespace ExQiv::Advertisement
