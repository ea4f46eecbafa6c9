#pragma once
// Helpers shared by the service stand-ins (not part of their interfaces): default clocks, whole-file
// reads and atomic writes, and running listeners so that one that throws is logged.

#include <chrono>
#include <exception>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Log.hpp"

namespace engine::service_support {

// Seconds of a steady clock since the first call.
std::function<double()> SteadySeconds();
std::function<std::chrono::system_clock::time_point()> SystemNow();

// The whole file, or nothing when it does not exist or cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);
// Writes through a temporary file and a rename, so the file holds the old or the new text, never a
// mix; creates missing folders. On failure returns false and sets `error`.
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view text, std::string* error);

// "YYYY-MM-DDTHH:MM:SSZ".
std::string FormatUtc(std::chrono::system_clock::time_point time);

template <class F>
void InvokeLogged(std::string_view what, F&& listener) {
    try {
        listener();
    } catch (const std::exception& e) {
        Debug::LogException(std::string(what) + ": a listener threw: " + e.what());
    } catch (...) {
        Debug::LogException(std::string(what) + ": a listener threw");
    }
}

}  // namespace engine::service_support
