#pragma once

#include "engine/core/math.hpp"
#include "engine/host/app.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace Launch {

/// What every program that runs the game can be told.
struct Options {
    /// An empty data folder stands for the user's own.
    Engine::AppSettings app;
    Engine::IVec2 size{540, 960};
};

/// A program's arguments, and the one way in which all programs end: help on request, and one line and a
/// non-zero status for a wrong option or an error.
class CommandLine final {
public:
    CommandLine(const std::string& program, const std::string& description);
    ~CommandLine();

    /// `--data-dir`, `--size` and `--assets`.
    void AddWindowOptions(Options& options);
    /// Those, `--language` and `--debug`.
    void AddGameOptions(Options& options);

    /// A name without dashes is a positional argument.
    void Add(const std::string& name, std::string& value, const std::string& help);
    void Add(const std::string& name, std::uint32_t& value, const std::string& help);
    void AddFlag(const std::string& name, bool& value, const std::string& help);

    /// Reads the arguments, runs `program`, and returns the exit status.
    int Run(int argc, char** argv, const std::function<int()>& program);

private:
    std::unique_ptr<CLI::App> _parser;
};

} // namespace Launch
