#pragma once

#include "playtest/finger.hpp"

#include <random>

namespace Playtest {

/// Taps, drags, pauses and resumes at random, to find what nobody thought of.
class Monkey final {
public:
    Monkey(Session& session, Finger& finger, std::uint32_t seed)
        : _session(session), _finger(finger), _random(seed) {}

    /// Leaves the game in the foreground with no finger on it.
    void Run(float seconds);

private:
    void Act();
    void TapSomewhere();
    void DragSomewhere();
    /// Without these it would hardly ever win a level, and never meet what comes after a win.
    void MakeGoodMove();
    void VisitBackground();

    float Between(float min, float max);
    bool Chance(float probability) { return Between(0, 1) < probability; }
    Vec2 AnyPixel();

    Session& _session;
    Finger& _finger;
    /// Its own, so that it does not disturb the game's.
    std::mt19937 _random;
};

} // namespace Playtest
