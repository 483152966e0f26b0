#pragma once

#include "launch/command_line.hpp"
#include "launch/game_app.hpp"
#include "playtest/frame_stats.hpp"
#include "engine/host/null_host.hpp"
#include "engine/host/offscreen_renderer.hpp"

namespace Playtest {

struct Options : Launch::Options {
    std::uint32_t seed = 1;
    /// Draw every frame.
    bool render = false;
    /// Keep the game's log off standard error.
    bool quiet = false;
    /// With `render`, draw only one frame in this many: a long play takes as much memory, in far less time.
    int renderInterval = 1;
};

/// One run of the real game without a window, in steps of 1/60 s. Destroying it kills the game.
class Session final {
public:
    static constexpr int FramesPerSecond = 60;

    explicit Session(const Options& options);

    Engine::NullHost& Host() { return _host; }
    Engine::App& App() { return _game.App(); }

    /// Throws a `Failure` when an exception has left a callback or a routine.
    void Step(int frames = 1);
    void Wait(float seconds);
    /// Steps until `condition` holds; after `limit` seconds, fails with `complaint`.
    void WaitUntil(const std::function<bool()>& condition, float limit, const std::string& complaint);

    /// To the background, and back.
    void Pause();
    void Resume();
    /// As the window's close button does.
    void Close();

    void Shot(const std::filesystem::path& file);
    std::set<Engine::DrawVariant> DrawVariants() const { return _renderer.Variants(); }
    /// The frames since the last call.
    FrameStats TakeStats() { return std::exchange(_stats, {}); }

    /// For a run that feeds the game bad values on purpose.
    void TolerateExceptions() { _toleratesExceptions = true; }

private:
    void CheckForExceptions() const;

    Engine::NullHost _host;
    Engine::OffscreenRenderer _renderer;
    Launch::GameApp _game;
    FrameStats _stats;
    /// 0 for never.
    int _renderInterval;
    int _frames = 0;
    bool _toleratesExceptions = false;
};

} // namespace Playtest
