/*
 * Filters, tags and cuts log messages, then passes them to the engine's log at the matching level.
 * The public functions only choose a level and go through one of two private `Print` overloads;
 * the one with a module checks the ignore list, adds the module's tag and goes on to the other.
 * Capturing is separate: it listens to the engine's log and collects entries in one shared static,
 * which `Logs` exposes.
 */
#include "framework/logging/log.hpp"

#include "framework/core/runtime_resource_container.hpp"
#include "framework/logging/log_configuration.hpp"
#include "engine/host/app.hpp"

#include <fmt/format.h>

namespace ExQiv::Logging::Log {
namespace {

using ScriptableObjects::LogConfiguration;

constexpr const char* ColorTag = "<color=#{0}>[{1}]</color>";

struct Capture {
    Engine::Scope subscription;
    std::vector<LogEntry> logs;
};

const LogConfiguration& Configuration() {
    return Core::RuntimeResourceContainer::Get<LogConfiguration>();
}

std::string Tagged(std::string_view tag, Color color, std::string_view text) {
    const std::string head = Configuration().colorizeMessages ? fmt::format(ColorTag, color.ToHexRgb(), tag)
                                                              : fmt::format("[{}]", tag);
    return fmt::format("{} {}", head, text);
}

/// What a byte of UTF-8 adds to its text's length in UTF-16: a character counts at its first byte.
int Utf16Units(unsigned char byte) {
    const bool continuesCharacter = (byte & 0xC0) == 0x80;
    // A lead byte from 0xF0 on starts a four-byte character, which UTF-16 stores as a surrogate
    // pair.
    return continuesCharacter ? 0 : byte >= 0xF0 ? 2 : 1;
}

// Cuts only between characters: with a limit of 3, "abcd" gives "abc" and "d". Empty text gives no
// pieces, so nothing is printed for it.
std::vector<std::string> CutIntoPieces(std::string_view text, int maxLength) {
    std::vector<std::string> pieces;
    int room = 0;
    for (const char byte : text) {
        const int units = Utf16Units(byte);
        // `units > 0` keeps continuation bytes with their first byte. At a limit of 1, a two-unit
        // character leaves `room` at -1, and without this test its next byte would open a new
        // piece.
        if (pieces.empty() || (units > 0 && units > room)) {
            pieces.emplace_back();
            room = maxLength;
        }
        pieces.back() += byte;
        room -= units;
    }
    return pieces;
}

void Write(LogLevel level, const std::string& text) {
    switch (level) {
    case LogLevel::Info:
        return Engine::Debug::Log(text);
    case LogLevel::Warning:
        return Engine::Debug::LogWarning(text);
    case LogLevel::Error:
        return Engine::Debug::LogError(text);
    }
}

void Print(LogLevel level, std::string_view text, Builds builds) {
    const LogConfiguration& configuration = Configuration();
    const bool isForThisBuild = builds == Builds::All || Engine::App::Current().Settings().isDebugBuild;
    // The level is tested as a bit: a `logLevel` of 6 passes warnings (2) and errors (4) but stops
    // infos (1).
    if (!isForThisBuild || !(configuration.logLevel & static_cast<int>(level))) {
        return;
    }
    const std::vector<std::string> pieces = CutIntoPieces(text, configuration.messageMaxLength);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const std::string header = fmt::format("Part {}/{}", i + 1, pieces.size());
        // The part header is added after cutting, so a numbered part comes out longer than the
        // limit.
        Write(level, pieces.size() == 1 ? pieces[i] : Tagged(header, configuration.partsColor, pieces[i]));
    }
}

void Print(LogLevel level, std::string_view module, std::string_view text, Builds builds) {
    const LogConfiguration& configuration = Configuration();
    if (std::ranges::count(configuration.ignoreModules, module) == 0) {
        // Tagging before the cut makes the tag count towards the length, and only the start of a
        // divided message carries it.
        Print(level, Tagged(module, configuration.modulesColor, text), builds);
    }
}

} // namespace

void Info(const LogText& message, Builds builds) {
    Print(LogLevel::Info, message.text, builds);
}

void Info(std::string_view module, const LogText& message, Builds builds) {
    Print(LogLevel::Info, module, message.text, builds);
}

void Warning(const LogText& message, Builds builds) {
    Print(LogLevel::Warning, message.text, builds);
}

void Warning(std::string_view module, const LogText& message, Builds builds) {
    Print(LogLevel::Warning, module, message.text, builds);
}

void Error(const LogText& message, Builds builds) {
    Print(LogLevel::Error, message.text, builds);
}

void Error(std::string_view module, const LogText& message, Builds builds) {
    Print(LogLevel::Error, module, message.text, builds);
}

void StartCapturing() {
    Capture& capture = Engine::Static<Capture>();
    capture.subscription.Renew();
    Engine::Debug::MessageReceived().Subscribe(
        capture.subscription, [&capture](Engine::LogType type, const std::string& text) {
            // Appending can move the entries, so a reference to a single one must not be held
            // while messages still arrive.
            capture.logs.push_back({type, text, Engine::StackTrace::Capture()});
        });
}

const std::vector<LogEntry>& Logs() {
    return Engine::Static<Capture>().logs;
}

} // namespace ExQiv::Logging::Log
