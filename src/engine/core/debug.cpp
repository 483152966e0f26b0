/*
 * Sends log messages to standard error and to listeners, and sorts the exceptions that leave
 * callbacks. The log functions meet in Write and share one State. ReportCurrentException logs and
 * counts ordinary exceptions, but stores a FatalError until ThrowIfFatal is called.
 */
#include "engine/core/debug.hpp"

#include "engine/core/fatal_error.hpp"
#include "engine/core/store.hpp"

#include <cstdio>
#include <utility>

namespace Engine::Debug {
namespace {

struct State {
    Event<LogType, std::string> messageReceived;
    std::exception_ptr fatalError;
    int exceptionCount = 0;
    bool quiet = false;
    bool notifying = false;
};

void Write(LogType type, const char* prefix, const std::string& message) {
    State& state = Static<State>();
    // Exceptions are printed even when quiet.
    if (!state.quiet || type == LogType::Exception) {
        std::fprintf(stderr, "%s%s\n", prefix, message.c_str());
    }
    // A listener that logs, or throws, would otherwise be called without end.
    if (!std::exchange(state.notifying, true)) {
        // What a listener logs meanwhile can still be printed but reaches no listener. Raise
        // catches what handlers throw, so the flag is reset afterwards.
        state.messageReceived.Raise(type, message);
        state.notifying = false;
    }
}

void LogException(const std::string& message) {
    ++Static<State>().exceptionCount;
    Write(LogType::Exception, "exception: ", message);
}

} // namespace

void Log(const std::string& message) {
    Write(LogType::Log, "", message);
}

void LogWarning(const std::string& message) {
    Write(LogType::Warning, "warning: ", message);
}

void LogError(const std::string& message) {
    Write(LogType::Error, "error: ", message);
}

Event<LogType, std::string>& MessageReceived() {
    return Static<State>().messageReceived;
}

void SetQuiet(bool quiet) {
    Static<State>().quiet = quiet;
}

void ReportCurrentException() {
    try {
        // Rethrown just to sort it by type. This must run inside a catch block: with no exception
        // being handled, `throw` ends the program.
        throw;
    } catch (const FatalError&) {
        // The first fatal error is kept; later ones are dropped while it waits.
        if (State& state = Static<State>(); !state.fatalError) {
            state.fatalError = std::current_exception();
        }
    } catch (const std::exception& exception) {
        LogException(exception.what());
    } catch (...) {
        LogException("Unknown exception.");
    }
}

void ThrowIfFatal() {
    // Cleared before it is thrown, so that each stored error is thrown once.
    if (const std::exception_ptr error = std::exchange(Static<State>().fatalError, nullptr)) {
        std::rethrow_exception(error);
    }
}

int ExceptionCount() {
    return Static<State>().exceptionCount;
}

} // namespace Engine::Debug
