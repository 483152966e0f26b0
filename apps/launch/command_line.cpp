/*
 * Turns program arguments into values and errors into exit statuses. The Add methods bind options
 * to variables of the caller, and Run parses into them before it calls the program, so those
 * variables must outlive Run.
 */
#include "launch/command_line.hpp"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <sstream>

namespace Launch {
namespace {

// Reading "540x960" gives 540, 'x' and 960, and the last number must also end the text:
// "540x960px" and "540x960 " are both refused.
Engine::IVec2 ParseSize(const std::string& text) {
    constexpr int Smallest = 100;
    constexpr int Largest = 8192;
    Engine::IVec2 size{};
    char separator = 0;
    std::istringstream stream(text);
    stream >> size.x >> separator >> size.y;
    // A size that clamping would change is out of range: 50x960 would become 100x960, so it is an
    // error.
    if (!stream || !stream.eof() || separator != 'x' || glm::clamp(size, Smallest, Largest) != size) {
        throw CLI::ValidationError("--size",
                                   fmt::format("must be WxH, each from {} to {}", Smallest, Largest));
    }
    return size;
}

} // namespace

CommandLine::CommandLine(const std::string& program, const std::string& description)
    : _parser(std::make_unique<CLI::App>(description, program)) {}

// Defined here because the header only declares CLI::App, and unique_ptr needs the whole type to
// delete it.
CommandLine::~CommandLine() = default;

void CommandLine::AddWindowOptions(Options& options) {
    _parser
        ->add_option("--data-dir", options.app.dataFolder, "Where progress is kept (default: the user's own)")
        ->type_name("DIR");
    // The help text takes the size at the time of this call, so a program must set its own default
    // first.
    _parser
        ->add_option_function<std::string>(
            "--size", [&options](const std::string& text) { options.size = ParseSize(text); },
            fmt::format("The screen in pixels (default: {}x{})", options.size.x, options.size.y))
        ->type_name("WxH");
    // The validator's own description is blanked to keep it out of the help; the folder must still
    // exist.
    _parser->add_option("--assets", options.app.assetsFolder, "Another tree of assets than the shipped one")
        ->check(CLI::ExistingDirectory.description(""))
        ->type_name("DIR");
}

void CommandLine::AddGameOptions(Options& options) {
    AddWindowOptions(options);
    _parser->add_option("--language", options.app.language, "Such as de or pt-BR (default: the system's)")
        ->type_name("CODE");
    _parser->add_flag("--debug", options.app.isDebugBuild,
                      "Count as a debug build; F1 opens the debug panel");
}

void CommandLine::Add(const std::string& name, std::string& value, const std::string& help) {
    _parser->add_option(name, value, help);
}

void CommandLine::Add(const std::string& name, std::uint32_t& value, const std::string& help) {
    _parser->add_option(name, value, help);
}

void CommandLine::AddFlag(const std::string& name, bool& value, const std::string& help) {
    _parser->add_flag(name, value, help);
}

// CallForHelp is an std::exception too, so it is caught first; otherwise `--help` would print an
// error and return 1.
int CommandLine::Run(int argc, char** argv, const std::function<int()>& program) {
    try {
        _parser->parse(argc, argv);
        return program();
    } catch (const CLI::CallForHelp&) {
        fmt::print("{}", _parser->help());
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", _parser->get_name(), error.what());
        return 1;
    }
}

} // namespace Launch
