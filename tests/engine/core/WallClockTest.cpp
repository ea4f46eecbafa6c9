/*
 * Checks the date value and the static clock built on it: text from ToString parses back to the
 * same value, malformed text gives an empty optional, and a fixed clock can be moved by hand. The
 * clock setting is static, so the second test hands time back to the system clock at its end.
 */
#include <gtest/gtest.h>

#include "engine/time/WallClock.hpp"

using namespace engine;

TEST(DateTime, TextRoundTripAndCalendarFields) {
    const DateTime t = DateTime::FromParts(2024, 2, 29, 23, 59, 58);
    EXPECT_EQ(t.ToString(), "2024-02-29 23:59:58");
    EXPECT_EQ(DateTime::Parse(t.ToString()), t);
    EXPECT_EQ(t.AddSeconds(2).ToString(), "2024-03-01 00:00:00");
    EXPECT_EQ(DateTime::MinValue().ToString(), "0001-01-01 00:00:00");
    EXPECT_EQ(DateTime::Parse("0001-01-01 00:00:00"), DateTime::MinValue());
    for (const char* bad : {"", "garbage", "2023-02-29 00:00:00", "2024-13-01 00:00:00",
                            "2024-01-01 25:00:00", "2024-01-01 00:00:00x"})
        EXPECT_FALSE(DateTime::Parse(bad).has_value()) << bad;
    EXPECT_DOUBLE_EQ(t.AddHours(-1.5).SecondsSince(t), -5400.0);
    EXPECT_EQ(DateTime::FromUnixSeconds(0).ToString(), "1970-01-01 00:00:00");
}

TEST(WallClock, FixedClockCanBeMovedAndCarriesTheLocalOffset) {
    // The second argument is in minutes: 120 turns 12:00 UTC into 14:00 local.
    WallClock::SetFixed(DateTime::FromParts(2026, 1, 1, 12), 120);
    EXPECT_EQ(WallClock::Now().ToString(), "2026-01-01 14:00:00");
    WallClock::AdvanceSeconds(3600);
    EXPECT_EQ(WallClock::UtcNow().ToString(), "2026-01-01 13:00:00");
    EXPECT_EQ(WallClock::LocalTicks(), static_cast<std::uint64_t>(WallClock::Now().ticks));
    WallClock::UseSystemClock();
    EXPECT_FALSE(WallClock::isFixed());
    EXPECT_GT(WallClock::UtcNow().Year(), 2000);
}
