/*
 * Assembles the playable game: folders, local settings, engine app, services and first scene, in
 * that order. Each step feeds the next, so the order of the members matters as much as that of the
 * calls.
 */
#include "launch/game_app.hpp"

#include "devtools/debug/install_debug_panel.hpp"
#include "game/scenes/start_app.hpp"
#include "engine/assets/resources.hpp"
#include "engine/host/window_host.hpp"

#include <malloc.h>

namespace Launch {
namespace {

/// Left to itself, the allocator keeps the memory of pictures long gone: some 45 MB over a long play.
void ReturnLargeBlocksWhenFreed() {
#ifdef __GLIBC__
    constexpr int megabyte = 1 << 20;
    // Blocks of 1 MB and more get a mapping of their own, which goes back to the system when
    // freed. Setting this also stops glibc from raising the threshold by itself.
    mallopt(M_MMAP_THRESHOLD, megabyte);
    mallopt(M_TRIM_THRESHOLD, 4 * megabyte);
#endif
}

Engine::AppSettings WithSafeArea(Engine::AppSettings settings, Vec4 insets) {
    settings.safeAreaInsets = insets;
    return settings;
}

} // namespace

// Folders already set stay as they are, so main and GameApp can both call this.
Engine::AppSettings WithDefaultFolders(Engine::AppSettings settings) {
    if (settings.assetsFolder.empty()) {
        settings.assetsFolder = Engine::Resources::FindShippedAssets();
    }
    if (settings.dataFolder.empty()) {
        settings.dataFolder = Engine::WindowHost::UserDataFolder("Cinch");
    }
    return settings;
}

GameApp::GameApp(Engine::Host& host, const Engine::AppSettings& settings, RunKind run)
    : _settings(WithDefaultFolders(settings)),
      _localSettings(Services::Local::LocalSettings::Load(_settings.dataFolder)),
      _app(host, WithSafeArea(_settings, _localSettings.safeArea)) {
    ReturnLargeBlocksWhenFreed();
    ChooseServices(_localSettings, run);
    Gameplay::StartApp();
    if (_settings.isDebugBuild) {
        Debugging::InstallDebugPanel();
    }
}

} // namespace Launch
