/*
 * Starts the game for a person to play in real time: the arguments fill `options`, and only then
 * does the callback build the window and the game, so their errors also end in Run.
 */
#include "launch/command_line.hpp"
#include "launch/game_app.hpp"
#include "engine/host/window_host.hpp"

int main(int argc, char** argv) {
    Launch::Options options;
    Launch::CommandLine commandLine("cinch", "Squeeze a sponge into shape with rubber bands.");
    commandLine.AddGameOptions(options);

    return commandLine.Run(argc, argv, [&] {
        const Engine::AppSettings settings = Launch::WithDefaultFolders(options.app);
        Engine::WindowHost window({"Cinch", options.size, settings.assetsFolder / "art/app_icon.svg"});
        Launch::GameApp game(window, settings, Launch::RunKind::Interactive);
        window.Run(game.App());
        return 0;
    });
}
