/*
 * Clocks, file access and time formatting for the service implementations, with file failures
 * reported through return values.
 */
#include "engine/services/ServiceSupport.hpp"

#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <fstream>
#include <iterator>
#include <system_error>

namespace engine::service_support {

std::function<double()> SteadySeconds() {
    // Set once, on the first call, so clocks handed out later count from the same moment.
    static const auto origin = std::chrono::steady_clock::now();
    return [] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - origin).count(); };
}

std::function<std::chrono::system_clock::time_point()> SystemNow() {
    return [] { return std::chrono::system_clock::now(); };
}

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    // An empty file gives an empty string, which callers can tell from nothing.
    return text;
}

// On failure the message is written straight through error, so it must point to a string.
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view text, std::string* error) {
    std::error_code code;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), code);
    std::filesystem::path temporary = file;
    // The temporary file sits in the target's folder, which keeps the rename on one file system.
    // The process id stops two processes from sharing it: process 42 writes "save.json.tmp42" for
    // "save.json".
    temporary += ".tmp" + std::to_string(::getpid());
    {
        // The enclosing block closes the stream before the rename below.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        out.flush();
        if (!out) {
            *error = "cannot write " + temporary.string();
            std::filesystem::remove(temporary, code);
            return false;
        }
    }
    std::filesystem::rename(temporary, file, code);
    if (code) {
        *error = "cannot replace " + file.string() + ": " + code.message();
        std::filesystem::remove(temporary, code);
        return false;
    }
    return true;
}

std::string FormatUtc(std::chrono::system_clock::time_point time) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm utc{};
    // gmtime_r fills our own tm, so no static buffer is shared between threads.
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

}  // namespace engine::service_support
