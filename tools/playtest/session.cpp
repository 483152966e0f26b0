/*
 * Advances the game in fixed steps, so game time follows the number of frames and not the clock on
 * the wall, which serves only the statistics. Wait and WaitUntil both go through Step, where each
 * frame is timed, perhaps drawn, and checked for exceptions.
 */
#include "playtest/session.hpp"

#include "playtest/failure.hpp"
#include "engine/core/debug.hpp"
#include "engine/core/random.hpp"
#include "engine/render/bitmap.hpp"
#include "engine/render/texture.hpp"

#include <chrono>

namespace Playtest {
namespace {

double MillisecondsOf(const Action& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Rounds to the nearest frame: 0.25 s gives 15, and anything under half a frame gives 0, so no
// step at all.
int FramesIn(float seconds) {
    return static_cast<int>(std::lround(seconds * Session::FramesPerSecond));
}

} // namespace

Session::Session(const Options& options)
    : _host(options.size),
      _game(_host, options.app, Launch::RunKind::Stepped),
      _renderInterval(options.render ? options.renderInterval : 0) {
    if (options.render) {
        Engine::Texture::EnablePreloading();
    }
    Engine::Random::Seed(options.seed);
    Engine::Debug::SetQuiet(options.quiet);
}

void Session::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        _stats.logic.push_back(MillisecondsOf([&] { App().Step(1.0f / FramesPerSecond); }));
        // With an interval of 3, frames 0, 3 and 6 are drawn. A frame that falls due during a
        // pause is skipped, not put off.
        if (_renderInterval > 0 && _frames++ % _renderInterval == 0 && !App().IsPaused()) {
            _stats.render.push_back(MillisecondsOf([&] { _renderer.DrawFrame(); }));
        }
        CheckForExceptions();
    }
}

void Session::Wait(float seconds) {
    Step(FramesIn(seconds));
}

void Session::WaitUntil(const std::function<bool()>& condition, float limit, const std::string& complaint) {
    // The condition is looked at before the first step and once more after the last: a limit of
    // 0.5 s allows 30 steps and 31 looks.
    for (int framesLeft = FramesIn(limit); !condition(); Step()) {
        if (framesLeft-- == 0) {
            throw Failure(complaint);
        }
    }
}

void Session::Pause() {
    App().SetFocus(false);
    App().SetPaused(true);
    CheckForExceptions();
}

void Session::Resume() {
    App().SetPaused(false);
    App().SetFocus(true);
    CheckForExceptions();
}

void Session::Close() {
    App().Quit();
    CheckForExceptions();
}

void Session::Shot(const std::filesystem::path& file) {
    _renderer.CaptureScreen().SavePng(file);
}

void Session::CheckForExceptions() const {
    if (Engine::Debug::ExceptionCount() > 0 && !_toleratesExceptions) {
        throw Failure("an exception left a callback or a routine");
    }
}

} // namespace Playtest
