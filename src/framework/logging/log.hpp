#pragma once

#include "engine/core/debug.hpp"
#include "engine/core/stack_trace.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace ExQiv::Logging {

struct LogEntry {
    Engine::LogType type;
    /// The message.
    std::string condition;
    /// Where it was logged; for an exception, that is where it was caught.
    Engine::StackTrace stackTrace;
};

/// What can be logged: a text, or an object with a `ToString`. A null one reads "null".
struct LogText {
    LogText(std::string message) : text(std::move(message)) {}
    LogText(std::string_view message) : text(message) {}
    LogText(const char* message) : text(message ? message : "null") {}

    template <class T>
        requires requires(const T& object) { object.ToString(); }
    LogText(const T& object) : text(object.ToString()) {}

    std::string text;
};

/// Prints what the log configuration lets through, as "[module] message".
namespace Log {

enum class Builds { All, OnlyDevelopment };

void Info(const LogText& message, Builds builds = Builds::All);
void Info(std::string_view module, const LogText& message, Builds builds = Builds::All);
void Warning(const LogText& message, Builds builds = Builds::All);
void Warning(std::string_view module, const LogText& message, Builds builds = Builds::All);
void Error(const LogText& message, Builds builds = Builds::All);
void Error(std::string_view module, const LogText& message, Builds builds = Builds::All);

/// From now on, keeps every message that reaches the engine's log, whoever wrote it.
void StartCapturing();
/// The kept messages, the oldest first.
const std::vector<LogEntry>& Logs();

} // namespace Log
} // namespace ExQiv::Logging

namespace Log = ExQiv::Logging::Log;
