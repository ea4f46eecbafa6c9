#pragma once
// Calendar time for the game's day-based rules (fuel refills, daily rewards, deal timers).
//
// DateTime counts ticks of 100 ns since 0001-01-01 00:00:00 in the proleptic Gregorian calendar, with
// no time zone attached: the caller knows whether it holds local or UTC time. WallClock answers the
// current local and UTC time from an injectable source, so tests can set and move the clock.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct DateTime {
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerDay = 86'400 * TicksPerSecond;

    std::int64_t ticks = 0;

    static DateTime MinValue() { return DateTime{0}; }
    static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static DateTime FromUnixSeconds(double seconds);
    double ToUnixSeconds() const;

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    // Midnight of the same day.
    DateTime Date() const { return DateTime{ticks - ticks % TicksPerDay}; }

    DateTime AddSeconds(double seconds) const;
    DateTime AddMinutes(double minutes) const { return AddSeconds(minutes * 60); }
    DateTime AddHours(double hours) const { return AddSeconds(hours * 3600); }
    DateTime AddDays(double days) const { return AddSeconds(days * 86400); }
    // Fractional seconds from `earlier` to this (negative when `earlier` is later).
    double SecondsSince(DateTime earlier) const;

    // "yyyy-MM-dd HH:mm:ss", culture independent; sub-seconds are dropped.
    std::string ToString() const;
    // Parses the ToString form (also accepts 'T' between date and time); nullopt when malformed.
    static std::optional<DateTime> Parse(std::string_view text);

    auto operator<=>(const DateTime&) const = default;
};

class WallClock {
public:
    static DateTime UtcNow();
    static DateTime Now();  // local time
    // Ticks of the local clock, as a counter (same unit as DateTime::ticks).
    static std::uint64_t LocalTicks();

    // Replaces the system clock with a fixed one (tests): UTC time and the local offset in minutes.
    static void SetFixed(DateTime utc, int localOffsetMinutes = 0);
    static void AdvanceSeconds(double seconds);  // only for a fixed clock
    static void UseSystemClock();
    static bool isFixed();
};

}  // namespace engine
