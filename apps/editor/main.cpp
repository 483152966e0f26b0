/*
 * Opens the level editor in a window of 1400 by 880 unless `--size` says otherwise. Only the
 * window options are registered, so `--language` and `--debug` end here as unknown arguments.
 */
#include "launch/command_line.hpp"
#include "launch/editor_app.hpp"
#include "launch/game_app.hpp"
#include "engine/host/window_host.hpp"

int main(int argc, char** argv) {
    Launch::Options options{.size = {1400, 880}};
    Launch::CommandLine commandLine("cinch-editor", "Make, try and save the levels of Cinch.");
    commandLine.AddWindowOptions(options);

    return commandLine.Run(argc, argv, [&] {
        const Engine::AppSettings settings = Launch::WithDefaultFolders(options.app);
        Engine::WindowHost window(
            {"Cinch level editor", options.size, settings.assetsFolder / "art/app_icon.svg"});
        Launch::EditorApp editor(window, settings);
        window.Run(editor.App());
        return 0;
    });
}
