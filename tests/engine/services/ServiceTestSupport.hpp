#pragma once
// Helpers of the service tests: a temporary folder, file writes and log capture.

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Log.hpp"

namespace service_test {

class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "engine-services-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    ~TempFolder() {
        std::error_code error;
        std::filesystem::remove_all(path_, error);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

inline void WriteText(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

inline std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline std::vector<std::string> ReadLines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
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

}  // namespace service_test
