#pragma once

#include "engine/core/event.hpp"
#include "engine/core/store.hpp"
#include "engine/host/host.hpp"

#include <filesystem>
#include <string>

namespace Engine {

struct AppSettings {
    std::filesystem::path assetsFolder;
    /// The app's private data; made when it is missing.
    std::filesystem::path dataFolder;
    /// A code such as "de"; empty for the system's language.
    std::string language;
    bool isDebugBuild = false;
    /// Pixels that a notch or a rounded corner takes from the screen: left, bottom, right, top.
    Vec4 safeAreaInsets{0};
};

/// One run of the game. It owns all state, static facades included, so a test restarts the game by
/// destroying one app and making another. Destroying it is a kill: only `Quit` says goodbye.
class App final : public Owner {
public:
    /// `host` outlives the app.
    App(Host& host, AppSettings settings);
    ~App();

    static App& Current();

    Host& GetHost() const { return _host; }
    const AppSettings& Settings() const { return _settings; }

    /// The part of the screen that nothing covers, in pixels.
    Area SafeArea() const;

    int TargetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }

    /// Runs the logic of one frame that lies `seconds` after the last; the host draws it afterwards.
    /// While paused, only real time passes. Throws the `FatalError` that a callback ran into.
    void Step(float seconds);

    bool HasFocus() const { return _hasFocus; }
    void SetFocus(bool hasFocus);
    bool IsPaused() const { return _isPaused; }
    void SetPaused(bool isPaused);

    /// The user closes the window: quits, unless a handler of `QuitRequested` clears its flag.
    void RequestQuit();
    Event<bool*> QuitRequested;

    /// A pause and then a quit, as on a phone.
    void Quit();
    bool HasQuit() const { return _hasQuit; }

    /// Where the engine's systems take their turns: before the components update, with the tweens,
    /// and when all else is done.
    Event<> InputPhase;
    Event<> AnimationPhase;
    Event<> LayoutPhase;

private:
    Host& _host;
    AppSettings _settings;
    int _targetFrameRate = 60;
    bool _hasFocus = true;
    bool _isPaused = false;
    bool _hasQuit = false;
    /// Last, so that what it holds still finds the app whole while it dies.
    Store _store;
};

} // namespace Engine
