#pragma once
// The engine console: one-line messages of five kinds, written to standard error and handed to
// listeners (the on-screen log viewer, tests). Listeners run synchronously on the logging thread,
// in the order they were added.

#include <string>
#include <string_view>

#include "engine/core/Event.hpp"

namespace engine {

enum class LogType { Log, Warning, Error, Exception, Assert };

class Debug {
public:
    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    static void LogException(std::string_view message);
    static void LogAssertion(std::string_view message);
    static void Write(LogType type, std::string_view message);

    // (type, message). Add and remove listeners as with any Event.
    static Event<LogType, const std::string&>& Listeners();

    // Writing to standard error can be switched off (tests that log on purpose); listeners still run.
    static void SetConsoleEnabled(bool enabled);
    static bool ConsoleEnabled();
};

const char* LogTypeName(LogType type);

}  // namespace engine
