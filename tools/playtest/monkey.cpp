/*
 * Drives the game with random input for a given time. Run repeats Act and a random pause, and Act
 * picks between taps, drags, sensible moves and trips to the background. All the choices draw from
 * one generator, so adding or reordering a draw changes everything a given seed does afterwards.
 */
#include "playtest/monkey.hpp"

#include "playtest/moves.hpp"
#include "playtest/player.hpp"
#include "playtest/session.hpp"
#include "game/bands/band_controller.hpp"
#include "game/flow/gameplay_controller.hpp"
#include "game/modes/node_controller.hpp"
#include "engine/core/time.hpp"

namespace Playtest {

void Monkey::Run(float seconds) {
    _session.Resume();
    // Measured in unscaled time, so a change of the game's time scale does not stretch the run.
    // The end is tested between acts, so the last one may run past it.
    for (const double end = Engine::Time::UnscaledNow() + seconds; Engine::Time::UnscaledNow() < end;) {
        Act();
        _session.Wait(Chance(0.5f) ? 0 : Between(0, 0.8f));
    }
}

// One draw decides: half of the acts are taps, 20% drags, 27% sensible moves and 3% visits to the
// background.
void Monkey::Act() {
    const float choice = Between(0, 1);
    if (choice < 0.5f) {
        TapSomewhere();
    } else if (choice < 0.7f) {
        DragSomewhere();
    } else if (choice < 0.97f) {
        MakeGoodMove();
    } else {
        VisitBackground();
    }
}

void Monkey::TapSomewhere() {
    const std::vector<Engine::Widget> widgets = Finger::Widgets();
    // Also keeps the modulo below from dividing by zero when nothing can be tapped; the tap then
    // goes to any pixel.
    const bool onWidget = Chance(0.5f) && !widgets.empty();
    _finger.Tap(onWidget ? widgets[_random() % widgets.size()].area.Center() : AnyPixel());
}

void Monkey::DragSomewhere() {
    _finger.Press(AnyPixel());
    // May come out as 0, and then the finger is released where it was pressed.
    const int frames = static_cast<int>(Between(0, 30));
    _finger.MoveTo(AnyPixel(), frames);
    // One drag in twenty is interrupted by a pause while the finger is still down.
    if (Chance(0.05f)) {
        VisitBackground();
    }
    _finger.Release();
}

// Connects a random unused node with its twin while there are any, and otherwise swipes across a
// random band. It does nothing if no clear swipe is found or there are no bands either, and drags
// at random when no level is open.
void Monkey::MakeGoodMove() {
    if (!Player::IsLevelOpen()) {
        DragSomewhere();
        return;
    }
    const auto& open = Gameplay::GameplayController::Instance().NodeController().UnusedNodes();
    if (!open.empty()) {
        const Gameplay::Node node = open[_random() % open.size()];
        _finger.Drag(Finger::PixelOf(node.localPosition), Finger::PixelOf(node.twinPosition));
    } else if (const auto& bands = Gameplay::BandController::Instance().PreviousBands(); !bands.empty()) {
        if (const auto swipe = Moves::SwipeAcross(*bands[_random() % bands.size()])) {
            _finger.Drag(swipe->from, swipe->to);
        }
    }
}

void Monkey::VisitBackground() {
    _session.Pause();
    _session.Wait(Between(0, 3));
    _session.Resume();
}

float Monkey::Between(float min, float max) {
    return std::uniform_real_distribution(min, max)(_random);
}

Vec2 Monkey::AnyPixel() {
    const Vec2 size = _session.Host().ScreenSize();
    return {Between(0, size.x), Between(0, size.y)};
}

} // namespace Playtest
