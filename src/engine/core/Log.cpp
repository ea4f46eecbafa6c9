/*
 * Sends a message to standard error, if the console is on, and then to the listeners. The methods
 * named after a kind differ only in the LogType they pass to Write, which does the work. The
 * console flag and the listener event are shared by the whole process.
 */
#include "engine/core/Log.hpp"

#include <cstdio>

namespace engine {
namespace {
bool consoleEnabled = true;
}

Event<LogType, const std::string&>& Debug::Listeners() {
    // Built on first use, so code that logs during static initialisation elsewhere still finds a
    // constructed event.
    static Event<LogType, const std::string&> listeners;
    return listeners;
}

const char* LogTypeName(LogType type) {
    switch (type) {
        case LogType::Log:
            return "info";
        case LogType::Warning:
            return "warning";
        case LogType::Error:
            return "error";
        case LogType::Exception:
            return "exception";
        case LogType::Assert:
            return "assert";
    }
    return "unknown";
}

void Debug::Write(LogType type, std::string_view message) {
    // A string_view need not end in a null, which %s relies on.
    std::string text(message);
    if (consoleEnabled) std::fprintf(stderr, "[%s] %s\n", LogTypeName(type), text.c_str());
    Listeners().Invoke(type, text);
}

void Debug::Log(std::string_view message) {
    Write(LogType::Log, message);
}
void Debug::LogWarning(std::string_view message) {
    Write(LogType::Warning, message);
}
void Debug::LogError(std::string_view message) {
    Write(LogType::Error, message);
}
void Debug::LogException(std::string_view message) {
    Write(LogType::Exception, message);
}
void Debug::LogAssertion(std::string_view message) {
    Write(LogType::Assert, message);
}
void Debug::SetConsoleEnabled(bool enabled) {
    consoleEnabled = enabled;
}
bool Debug::ConsoleEnabled() {
    return consoleEnabled;
}

}  // namespace engine
