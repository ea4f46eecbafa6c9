#pragma once
// The texts the game's timers and bars show, as pure functions of their numbers.
//
// Countdowns count whole seconds: a time left with a fraction is rounded up, so 59.7 s left reads
// "01:00" and the seconds part never shows 60. Without the label format the text is "HH:MM:SS" from one
// hour up and "MM:SS" below, every number with at least two digits; with it, "1h 2m 5s" (or "1h 2m"
// without seconds; the hours always written, also 0) from one minute up and "45s" below.

#include <string>

class WidgetFormats {
public:
    // Whole seconds left of `counter` after `elapsed` seconds: only whole elapsed seconds count, and
    // the result is never below 0.
    static int SecondsLeft(int counter, double elapsed);
    // A time left in seconds (a fraction rounds up, a negative time is 0), as a countdown text.
    static std::string Countdown(double secondsLeft, bool labelFormat, bool showSeconds);
    // The seconds part of a countdown alone ("45", "5").
    static std::string SecondsOnly(int secondsLeft);
    // How far a countdown of `totalTime` seconds has come: (total - left) / total, or -1 when there is
    // no bar to show (no positive total, or more left than the total).
    static float Elapsed(int secondsLeft, int totalTime);
    // left / total, 0 without a positive total.
    static float Remaining(int secondsLeft, int totalTime);
    // A progress clamped to 0..1 as whole per cent, rounded down: 0.999 is "99%", 1.5 is "100%".
    static std::string Percent(float progress);
};
