/*
 * Turns a stored clock reading into elapsed seconds. The methods keep no state in the object, so
 * any two timers given the same id share one mark.
 */
#include "store/MarkedTimer.hpp"

#include <charconv>
#include <cstdint>
#include <string>

#include "engine/core/Log.hpp"
#include "engine/storage/PlayerPrefs.hpp"
#include "engine/time/WallClock.hpp"

using engine::PlayerPrefs;

void MarkedTimer::Register(std::string_view id) {
    if (PlayerPrefs::GetString(id, "").empty()) ResetTimer(id);
}

void MarkedTimer::ResetTimer(std::string_view id) {
    PlayerPrefs::SetString(id, std::to_string(engine::WallClock::LocalTicks()));
}

float MarkedTimer::GetElapsedTime(std::string_view id) const {
    const std::string text = PlayerPrefs::GetString(id, "");
    if (text.empty()) return 0.0f;
    std::uint64_t mark = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, mark);
    // The whole text must be digits that fit 64 bits: "123x" stops early and "-5" does not parse
    // as unsigned.
    if (ec != std::errc() || ptr != end) {
        engine::Debug::LogWarning("Timer mark \"" + std::string(id) + "\" is not a tick count: \"" + text +
                                  "\"; counting from now");
        return 0.0f;
    }
    const std::uint64_t now = engine::WallClock::LocalTicks();
    // Must come before the subtraction, which is unsigned and would wrap to a huge time.
    if (mark >= now) return 0.0f;
    const std::uint64_t milliseconds = (now - mark) / 10'000;
    return static_cast<float>(milliseconds) / 1000.0f;
}
