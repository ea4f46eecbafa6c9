#pragma once
// Helpers for the storage tests: a temporary folder removed at the end of the test, a capture of the
// engine log, and raw file access that does not go through the code under test.

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.hpp"

namespace storage_test {

class TempFolder {
public:
    TempFolder() {
        static std::atomic<int> counter{0};
        path_ = std::filesystem::temp_directory_path() /
                ("lanewar-storage-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::string operator/(const std::string& name) const { return (path_ / name).string(); }

    // Names of the entries in the folder, sorted.
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(path_))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    std::filesystem::path path_;
};

// Records every log line written while it lives; keeps the console quiet meanwhile.
class LogCapture {
public:
    LogCapture() : consoleWas_(engine::Debug::ConsoleEnabled()) {
        engine::Debug::SetConsoleEnabled(false);
        id_ = engine::Debug::Listeners().Add(
            [this](engine::LogType type, const std::string& message) { lines_.emplace_back(type, message); });
    }
    ~LogCapture() {
        engine::Debug::Listeners().Remove(id_);
        engine::Debug::SetConsoleEnabled(consoleWas_);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    int Count(engine::LogType type) const {
        int n = 0;
        for (const auto& line : lines_)
            n += line.first == type ? 1 : 0;
        return n;
    }
    // True when a line of this type contains `text`.
    bool Has(engine::LogType type, const std::string& text) const {
        for (const auto& line : lines_)
            if (line.first == type && line.second.find(text) != std::string::npos) return true;
        return false;
    }

private:
    std::vector<std::pair<engine::LogType, std::string>> lines_;
    engine::ListenerId id_ = 0;
    bool consoleWas_;
};

inline std::string ReadRaw(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteRaw(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace storage_test
