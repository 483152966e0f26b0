#pragma once

#include "launch/choose_services.hpp"
#include "engine/host/app.hpp"

namespace Launch {

/// Fills in the folders that the command line left out: the shipped assets, the user's own data.
Engine::AppSettings WithDefaultFolders(Engine::AppSettings settings);

/// The game on a host, with its services chosen and its first scene about to load.
class GameApp final {
public:
    GameApp(Engine::Host& host, const Engine::AppSettings& settings, RunKind run);

    Engine::App& App() { return _app; }

private:
    Engine::AppSettings _settings;
    Services::Local::LocalSettings _localSettings;
    Engine::App _app;
};

} // namespace Launch
