#pragma once

#include "engine/host/app.hpp"
#include "engine/storage/scratch_folder.hpp"

namespace Launch {

/// The level editor on a host. It runs on a scratch data folder, so that nothing won in the tester reaches
/// the player's save file in the data folder of `settings`.
class EditorApp final {
public:
    EditorApp(Engine::Host& host, const Engine::AppSettings& settings);

    Engine::App& App() { return _app; }

private:
    Engine::ScratchFolder _scratch;
    Engine::App _app;
};

} // namespace Launch
