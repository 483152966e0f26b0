#pragma once

#include "engine/core/event.hpp"

#include <string>

namespace Engine {

enum class LogType { Error, Assert, Warning, Log, Exception };

/// The engine's log: standard error, and whoever listens. Main thread only.
namespace Debug {

void Log(const std::string& message);
void LogWarning(const std::string& message);
void LogError(const std::string& message);

Event<LogType, std::string>& MessageReceived();

/// Keeps messages off standard error, as tests and benchmarks want; listeners still get them.
void SetQuiet(bool quiet);

/// Logs the exception that is being handled. A `FatalError` is kept for `ThrowIfFatal` instead.
void ReportCurrentException();
void ThrowIfFatal();

/// How many exceptions have left a callback or a routine.
int ExceptionCount();

/// Runs a callback so that an exception ends it and nothing else. Tells whether it ran to its end.
template <class Callback>
bool Guarded(Callback&& callback) {
    try {
        callback();
        return true;
    } catch (...) {
        ReportCurrentException();
        return false;
    }
}

} // namespace Debug
} // namespace Engine
