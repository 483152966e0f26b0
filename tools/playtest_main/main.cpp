/*
 * Reads the options, then runs a script from the named file, or from standard input when none is
 * named, through a driver that owns the session.
 */
#include "playtest/driver.hpp"
#include "engine/assets/resources.hpp"

#include <iostream>
#include <sstream>

int main(int argc, char** argv) {
    Playtest::Options options;
    std::string scriptFile;

    Launch::CommandLine commandLine("cinch-playtest", "Plays Cinch by a script, without a window.");
    commandLine.AddGameOptions(options);
    commandLine.Add("--seed", options.seed, "For the game's random numbers");
    commandLine.AddFlag("--render", options.render, "Draw every frame");
    commandLine.AddFlag("--quiet", options.quiet, "Keep the game's log off standard error");
    commandLine.Add("script", scriptFile, "The lines to run (default: standard input)");

    return commandLine.Run(argc, argv, [&] {
        std::istringstream script(scriptFile.empty() ? "" : Engine::Resources::ReadFile(scriptFile));
        Playtest::Driver driver(options, std::cout);
        driver.Run(scriptFile.empty() ? std::cin : script);
        // After a kill the process ends here with code 0: _Exit runs no destructors and no exit
        // handlers, and the session is not closed first.
        if (driver.WasKilled()) {
            std::_Exit(0);
        }
        driver.session.Close();
        return 0;
    });
}
