#pragma once
// Records every engine log line written while it lives and keeps the console quiet meanwhile; the
// console setting is put back when it goes. Main thread: the lines are not guarded.

#include <string>
#include <vector>

#include "engine/core/Log.hpp"

namespace test_support {

class LogCapture {
public:
    struct Line {
        engine::LogType type;
        std::string text;
    };

    LogCapture() : consoleWasOn_(engine::Debug::ConsoleEnabled()) {
        engine::Debug::SetConsoleEnabled(false);
        id_ = engine::Debug::Listeners().Add([this](engine::LogType type, const std::string& text) {
            lines.push_back({type, text});
        });
    }
    ~LogCapture() {
        engine::Debug::Listeners().Remove(id_);
        engine::Debug::SetConsoleEnabled(consoleWasOn_);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    int Count(engine::LogType type) const {
        int n = 0;
        for (const auto& line : lines)
            n += line.type == type ? 1 : 0;
        return n;
    }
    int Errors() const { return Count(engine::LogType::Error); }
    int Warnings() const { return Count(engine::LogType::Warning); }

    // The texts of the lines of this type, in the order written.
    std::vector<std::string> Texts(engine::LogType type) const {
        std::vector<std::string> out;
        for (const auto& line : lines)
            if (line.type == type) out.push_back(line.text);
        return out;
    }
    // True when a line of this type contains `part`.
    bool Has(engine::LogType type, const std::string& part) const {
        for (const auto& line : lines)
            if (line.type == type && line.text.find(part) != std::string::npos) return true;
        return false;
    }

    std::vector<Line> lines;

private:
    bool consoleWasOn_;
    engine::ListenerId id_ = 0;
};

}  // namespace test_support
