#pragma once

#include "playtest/player.hpp"
#include "playtest/session.hpp"

#include <iosfwd>

namespace Playtest {

/// Runs the game by a script; docs/playtests.md lists the lines.
class Driver final {
public:
    /// What the lines print goes to `output`.
    Driver(const Options& options, std::ostream& output);

    /// Runs lines up to the script's end or a `kill`. Throws a `Failure` that names the line and the reason.
    void Run(std::istream& script);
    bool WasKilled() const { return _killed; }

    Session session;
    Finger finger;
    Player player;

private:
    class Arguments;

    void RunLine(const std::string& line);
    Action Parse(const std::string& command, Arguments& arguments);
    void PrintWidgets();

    std::ostream& _output;
    bool _killed = false;
};

} // namespace Playtest
