/*
 * Keeps the app's clocks in one object in the store. `BeginFrame` moves game time by a capped and
 * scaled step but real time by the full one, while `SkipRealTime` moves real time alone. The
 * calendar is derived: a start date plus real time.
 */
#include "engine/core/time.hpp"

#include "engine/core/store.hpp"

#include <algorithm>

namespace Engine::Time {
namespace {

using Calendar = std::chrono::system_clock;

/// After a hitch the game slows down rather than jumping over its animations.
constexpr float LongestStep = 0.1f;

struct Clocks {
    double now = 0;
    double unscaledNow = 0;
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float scale = 1;
    std::int64_t frameCount = 0;
    Calendar::time_point startDate = Calendar::now();
};

Calendar::duration SinceStart() {
    return std::chrono::duration_cast<Calendar::duration>(std::chrono::duration<double>(UnscaledNow()));
}

} // namespace

double Now() {
    return Static<Clocks>().now;
}

float DeltaTime() {
    return Static<Clocks>().deltaTime;
}

double UnscaledNow() {
    return Static<Clocks>().unscaledNow;
}

float UnscaledDeltaTime() {
    return Static<Clocks>().unscaledDeltaTime;
}

float Scale() {
    return Static<Clocks>().scale;
}

void SetScale(float scale) {
    Static<Clocks>().scale = std::max(scale, 0.0f);
}

std::int64_t FrameCount() {
    return Static<Clocks>().frameCount;
}

Calendar::time_point UtcNow() {
    return Static<Clocks>().startDate + SinceStart();
}

void SetUtcNow(Calendar::time_point now) {
    // Shifts the start date rather than the clock, so `UtcNow` gives `now` at once while
    // `UnscaledNow` doesn't jump.
    Static<Clocks>().startDate = now - SinceStart();
}

void BeginFrame(float seconds) {
    Clocks& clocks = Static<Clocks>();
    ++clocks.frameCount;
    // At scale 0.5 a frame of 0.25 s gives steps of 0.1 unscaled and 0.05 scaled, yet the real
    // clock gains the whole 0.25.
    clocks.unscaledDeltaTime = std::min(seconds, LongestStep);
    clocks.deltaTime = clocks.unscaledDeltaTime * clocks.scale;
    clocks.unscaledNow += seconds;
    clocks.now += clocks.deltaTime;
}

void SkipRealTime(double seconds) {
    Static<Clocks>().unscaledNow += seconds;
}

} // namespace Engine::Time
