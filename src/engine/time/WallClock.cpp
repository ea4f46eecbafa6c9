/*
 * Converts between tick counts and calendar dates, and supplies the current time from either the
 * system clock or a fixed one. Dates pass through a day count relative to 1970, which the two
 * civil-date helpers translate in each direction, while times of day come from remainders of the
 * tick count. One shared clock state decides the source for UtcNow and Now, and Now adds the local
 * offset to UTC.
 */
#include "engine/time/WallClock.hpp"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace engine {
namespace {

// Days from 0001-01-01 to 1970-01-01.
constexpr std::int64_t kUnixEpochDays = 719162;

// Civil date from days since 1970-01-01 (Howard Hinnant's algorithm).
void CivilFromDays(std::int64_t z, int& y, int& m, int& d) {
    // Shifts day 0 to 0000-03-01, so the leap day falls at the end of a counted year. For z = 0
    // this gives era 4, yoe 369, doy 306 and mp 10, hence 1 January of 1969 + 1 = 1970.
    z += 719468;
    // Division truncates toward zero, so negative values are shifted first to round down; doe then
    // stays within 0 to 146096.
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t yy = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yy + (m <= 2));
}

std::int64_t DaysFromCivil(int y, int m, int d) {
    // January and February belong to the previous March-based year, matching CivilFromDays.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // With March as month 0, the formula gives the days before each month: April gives (153 + 2) /
    // 5 = 31.
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

// The default state means the system clock; utc and offsetMinutes count only while fixed is true.
struct ClockState {
    bool fixed = false;
    DateTime utc{};
    int offsetMinutes = 0;
};
ClockState& State() {
    static ClockState state;
    return state;
}

DateTime SystemUtc() {
    using namespace std::chrono;
    const auto ns = duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
    return DateTime{kUnixEpochDays * DateTime::TicksPerDay + ns / 100};
}

int SystemOffsetMinutes() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_gmtoff is in seconds east of UTC. It is looked up on each call, so a daylight-saving
    // change takes effect without a restart.
    return static_cast<int>(local.tm_gmtoff / 60);
}

}  // namespace

// Checks no ranges. A day past the month's end runs on into the next month, so 32 January becomes
// 1 February; Parse validates before calling.
DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second) {
    const std::int64_t days = DaysFromCivil(year, month, day) + kUnixEpochDays;
    return DateTime{days * TicksPerDay + (hour * 3600LL + minute * 60LL + second) * TicksPerSecond};
}

DateTime DateTime::FromUnixSeconds(double seconds) {
    return DateTime{kUnixEpochDays * TicksPerDay +
                    static_cast<std::int64_t>(std::llround(seconds * TicksPerSecond))};
}

double DateTime::ToUnixSeconds() const {
    // Subtracting as integers first keeps the number small before it becomes a double, which
    // preserves more of the fraction.
    return static_cast<double>(ticks - kUnixEpochDays * TicksPerDay) / TicksPerSecond;
}

int DateTime::Year() const {
    int y, m, d;
    CivilFromDays(ticks / TicksPerDay - kUnixEpochDays, y, m, d);
    return y;
}
int DateTime::Month() const {
    int y, m, d;
    CivilFromDays(ticks / TicksPerDay - kUnixEpochDays, y, m, d);
    return m;
}
int DateTime::Day() const {
    int y, m, d;
    CivilFromDays(ticks / TicksPerDay - kUnixEpochDays, y, m, d);
    return d;
}
int DateTime::Hour() const {
    return static_cast<int>(ticks % TicksPerDay / (3600 * TicksPerSecond));
}
int DateTime::Minute() const {
    // The remainder within the hour is divided by the length of a minute; Hour and Second follow
    // the same pattern with their own units.
    return static_cast<int>(ticks % (3600 * TicksPerSecond) / (60 * TicksPerSecond));
}
int DateTime::Second() const {
    return static_cast<int>(ticks % (60 * TicksPerSecond) / TicksPerSecond);
}
int DateTime::Millisecond() const {
    return static_cast<int>(ticks % TicksPerSecond / 10'000);
}

DateTime DateTime::AddSeconds(double seconds) const {
    std::int64_t t = ticks + static_cast<std::int64_t>(std::llround(seconds * TicksPerSecond));
    // Results before 0001-01-01 stop at tick 0. AddMinutes, AddHours and AddDays come through here
    // too.
    return DateTime{t < 0 ? 0 : t};
}

double DateTime::SecondsSince(DateTime earlier) const {
    return static_cast<double>(ticks - earlier.ticks) / TicksPerSecond;
}

std::string DateTime::ToString() const {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", Year(), Month(), Day(), Hour(), Minute(),
                  Second());
    return buf;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    int y, mo, d, h, mi, s;
    char sep;
    char tail;
    // sscanf needs a terminated string, which a string_view does not promise.
    std::string copy(text);
    const int n =
        std::sscanf(copy.c_str(), "%4d-%2d-%2d%c%2d:%2d:%2d%c", &y, &mo, &d, &sep, &h, &mi, &s, &tail);
    // Seven conversions mean the text ended after the seconds; a trailing character fills tail,
    // making eight. Shorter numbers pass, so "2024-1-5 3:04:05" is accepted.
    if (n != 7 || (sep != ' ' && sep != 'T')) return std::nullopt;
    if (y < 1 || y > 9999 || mo < 1 || mo > 12 || d < 1 || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 ||
        s > 59)
        return std::nullopt;
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    // The month was checked above, so the index is in range. 29 February passes for 2000 but not
    // for 1900.
    if (d > kDays[mo - 1] + (mo == 2 && leap ? 1 : 0)) return std::nullopt;
    return FromParts(y, mo, d, h, mi, s);
}

DateTime WallClock::UtcNow() {
    return State().fixed ? State().utc : SystemUtc();
}

DateTime WallClock::Now() {
    const ClockState& s = State();
    if (s.fixed) return s.utc.AddMinutes(s.offsetMinutes);
    return SystemUtc().AddMinutes(SystemOffsetMinutes());
}

std::uint64_t WallClock::LocalTicks() {
    // Now never goes below tick 0, because AddSeconds clamps, so the unsigned cast cannot wrap.
    return static_cast<std::uint64_t>(Now().ticks);
}

void WallClock::SetFixed(DateTime utc, int localOffsetMinutes) {
    State() = ClockState{true, utc, localOffsetMinutes};
}
void WallClock::AdvanceSeconds(double seconds) {
    // Does nothing while the system clock is in use.
    if (State().fixed) State().utc = State().utc.AddSeconds(seconds);
}
void WallClock::UseSystemClock() {
    State() = ClockState{};
}
bool WallClock::isFixed() {
    return State().fixed;
}

}  // namespace engine
