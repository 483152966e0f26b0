/*
 * Turns a text script into actions on the running game. Run reads the script line by line, and
 * RunLine splits a line into Arguments, has Parse build an Action from them and carries it out
 * after checking that no words are left over. The actions work through the session, finger and
 * player that the driver owns. Failures from parsing or from the action itself end the run with
 * the line's number and text added.
 */
#include "playtest/driver.hpp"

#include "playtest/failure.hpp"
#include "playtest/monkey.hpp"
#include "engine/input/input.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace Playtest {

/// The words of a line, taken one by one.
class Driver::Arguments final {
public:
    // Cuts the line at the first '#'. Without one, find returns npos and the whole line is kept,
    // and a line that is all comment ends up empty.
    explicit Arguments(const std::string& line) : _words(line.substr(0, line.find('#'))) {}

    // Skips white space first, so trailing blanks do not count as another argument.
    bool IsEmpty() { return (_words >> std::ws).eof(); }

    // Reads up to the next white space, so a name with a space in it can't be given. A number
    // stops at the first character that does not fit: "3x" yields 3 and leaves "x", which RunLine
    // then reports as too many arguments.
    template <class T>
    T Take() {
        T value{};
        if (!(_words >> value)) {
            throw Failure("an argument is missing or malformed");
        }
        return value;
    }

    // Takes a number from 0 to 10,000,000, both included. Negative counts and times fail here,
    // before an action is made of them.
    template <class T>
    T TakeAmount() {
        constexpr T Largest = 10'000'000;
        const T amount = Take<T>();
        if (amount < 0 || amount > Largest) {
            throw Failure("an amount is out of range");
        }
        return amount;
    }

    // The braces matter: they fix the order of the two reads from left to right, which the
    // arguments of an ordinary call would not.
    Vec2 TakePoint() { return {Take<float>(), Take<float>()}; }

private:
    std::istringstream _words;
};

// The members are built in the order of their declaration. The finger refers to the session and
// the player to both, so the session has to stay first in the class.
Driver::Driver(const Options& options, std::ostream& output)
    : session(options), finger(session), player(session, finger), _output(output) {}

void Driver::Run(std::istream& script) {
    std::string line;
    // Blank and comment lines are counted as well, so the number matches the script file. After a
    // `kill` no further line is read.
    for (int number = 1; !_killed && std::getline(script, line); ++number) {
        try {
            // Other exceptions than a Failure pass through without a line number.
            RunLine(line);
        } catch (const Failure& failure) {
            throw Failure(fmt::format("line {} ({}): {}", number, line, failure.what()));
        }
    }
}

void Driver::RunLine(const std::string& line) {
    Arguments arguments(line);
    if (arguments.IsEmpty()) {
        return;
    }
    // Parsing is kept apart from acting, so a line with a missing, malformed or surplus argument
    // fails before it has done anything to the game.
    const Action action = Parse(arguments.Take<std::string>(), arguments);
    if (!arguments.IsEmpty()) {
        throw Failure("too many arguments");
    }
    action();
}

// Returns what the line will do without doing it. Arguments must be taken here or in a capture,
// not in the body of the lambda, because RunLine looks for leftover words before it runs the
// action.
Action Driver::Parse(const std::string& command, Arguments& arguments) {
    const std::map<std::string, Action> plainLines{
        {"settle", [this] { player.Settle(); }},
        {"win", [this] { player.Win(); }},
        {"lose", [this] { player.Lose(); }},
        {"solve", [this] { player.MakeWinningMoves(); }},
        {"spoil", [this] { player.MakeLosingMoves(); }},
        {"release", [this] { finger.Release(); }},
        {"widgets", [this] { PrintWidgets(); }},
        {"pause", [this] { session.Pause(); }},
        {"resume", [this] { session.Resume(); }},
        {"kill", [this] { _killed = true; }},
        {"stats", [this] { _output << session.TakeStats().Report().dump() << std::endl; }},
    };
    if (plainLines.contains(command)) {
        return plainLines.at(command);
    }
    if (command == "play") {
        return [this, levels = arguments.TakeAmount<int>()] {
            for (int level = 0; level < levels; ++level) {
                player.Win();
            }
        };
    }
    if (command == "wait") {
        return [this, seconds = arguments.TakeAmount<float>()] { session.Wait(seconds); };
    }
    if (command == "until") {
        // The widget is looked up anew each time the condition is tested, so it may be created
        // after the wait began.
        return [this, name = arguments.Take<std::string>()] {
            session.WaitUntil([&] { return Finger::FindWidget(name).has_value(); }, 120, "it did not appear");
        };
    }
    if (command == "tap") {
        return [this, name = arguments.Take<std::string>()] { finger.Tap(name); };
    }
    if (command == "drag") {
        // Taken in a statement of its own because C++ does not specify the order in which a
        // lambda's captures are initialized; `to` could otherwise be read first. The seed of
        // `monkey` is taken early for the same reason.
        const Vec2 from = arguments.TakePoint();
        return [this, from, to = arguments.TakePoint()] {
            // Both points become pixels when the action runs, through the camera as it is then,
            // and before the finger goes down.
            finger.Drag(Finger::PixelOf(from), Finger::PixelOf(to));
        };
    }
    if (command == "press") {
        return [this, point = arguments.TakePoint()] { finger.Press(Finger::PixelOf(point)); };
    }
    if (command == "move") {
        return [this, point = arguments.TakePoint()] { finger.MoveTo(Finger::PixelOf(point)); };
    }
    if (command == "key") {
        return [this, key = arguments.Take<std::string>()] {
            // The key is just posted here; the step after it lets the game run a frame with it.
            Engine::Input::PostKey(key);
            session.Step();
        };
    }
    if (command == "monkey") {
        const auto seed = arguments.Take<std::uint32_t>();
        return [this, seed, seconds = arguments.TakeAmount<float>()] {
            Monkey(session, finger, seed).Run(seconds);
        };
    }
    if (command == "shot") {
        return [this, file = arguments.Take<std::string>()] { session.Shot(file); };
    }
    if (command == "variants") {
        return [this, file = arguments.Take<std::string>()] {
            Engine::SaveDrawVariants(session.DrawVariants(), file);
        };
    }
    throw Failure("there is no such command");
}

// Prints one widget per line as name, left, lower y bound, width and height, rounded to whole
// pixels. std::endl flushes each line, so a program that reads the output gets it at once.
void Driver::PrintWidgets() {
    for (const auto& [name, area] : Finger::Widgets()) {
        _output << fmt::format("{} {:.0f} {:.0f} {:.0f} {:.0f}", name, area.min.x, area.min.y, area.Size().x,
                               area.Size().y)
                << std::endl;
    }
}

} // namespace Playtest
