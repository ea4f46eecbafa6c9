#pragma once
// Small helpers of the network tests: bounded polling and log capture.

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.hpp"

namespace net_test {

// Calls poll() every 2 ms until done() holds or the bound passes; returns done().
template <class Poll, class Done>
bool PollUntil(Poll poll, Done done, std::chrono::milliseconds bound = std::chrono::milliseconds(5000)) {
    const auto end = std::chrono::steady_clock::now() + bound;
    while (std::chrono::steady_clock::now() < end) {
        poll();
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    poll();
    return done();
}

// Records the engine log while alive, keeping it off the console.
class LogCapture {
public:
    LogCapture() {
        wasEnabled_ = engine::Debug::ConsoleEnabled();
        engine::Debug::SetConsoleEnabled(false);
        id_ = engine::Debug::Listeners().Add([this](engine::LogType type, const std::string& text) {
            lines.push_back({type, text});
        });
    }
    ~LogCapture() {
        engine::Debug::Listeners().Remove(id_);
        engine::Debug::SetConsoleEnabled(wasEnabled_);
    }
    int Count(engine::LogType type) const {
        int n = 0;
        for (const auto& line : lines)
            n += line.type == type;
        return n;
    }

    struct Line {
        engine::LogType type;
        std::string text;
    };
    std::vector<Line> lines;

private:
    engine::ListenerId id_ = 0;
    bool wasEnabled_ = true;
};

}  // namespace net_test
