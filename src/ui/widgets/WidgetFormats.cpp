/*
 * Turns times and progress values into texts and bar fractions by plain arithmetic, keeping
 * nothing between calls. Negative times count as zero, and a total that is not positive gets a
 * fixed answer instead of a division.
 */
#include "ui/widgets/WidgetFormats.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

std::string TwoDigits(int value) {
    // Room for any 32-bit int; the format pads but does not cut, so 100 stays "100".
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d", value);
    return buffer;
}

}  // namespace

int WidgetFormats::SecondsLeft(int counter, double elapsed) {
    // A counter of 10 after 2.9 s gives 8, since only 2 whole seconds have passed.
    const double whole = std::floor(std::max(0.0, elapsed));
    return static_cast<int>(std::max(0.0, static_cast<double>(counter) - whole));
}

std::string WidgetFormats::Countdown(double secondsLeft, bool labelFormat, bool showSeconds) {
    // Rounded up first, then split, so that the minutes carry what would otherwise read as 60 s.
    const double ceiled = std::isfinite(secondsLeft) ? std::ceil(std::max(0.0, secondsLeft)) : 0.0;
    // Capped before the cast, because a double beyond the int range has no defined int value.
    const int left = static_cast<int>(std::min(ceiled, 2147483647.0));
    const int h = left / 3600;
    const int m = left % 3600 / 60;
    const int s = left % 60;
    if (labelFormat) {
        if (left < 60) return std::to_string(s) + "s";
        std::string text = std::to_string(h) + "h " + std::to_string(m) + "m";
        if (showSeconds) text += " " + std::to_string(s) + "s";
        return text;
    }
    if (left >= 3600) return TwoDigits(h) + ":" + TwoDigits(m) + ":" + TwoDigits(s);
    return TwoDigits(m) + ":" + TwoDigits(s);
}

std::string WidgetFormats::SecondsOnly(int secondsLeft) {
    // 125 gives "5": the minutes are dropped.
    return std::to_string(std::max(0, secondsLeft) % 60);
}

float WidgetFormats::Elapsed(int secondsLeft, int totalTime) {
    if (totalTime <= 0 || secondsLeft > totalTime) return -1;
    return static_cast<float>(totalTime - std::max(0, secondsLeft)) / static_cast<float>(totalTime);
}

float WidgetFormats::Remaining(int secondsLeft, int totalTime) {
    if (totalTime <= 0) return 0;
    // Not capped at 1: 90 left of 60 gives 1.5.
    return static_cast<float>(std::max(0, secondsLeft)) / static_cast<float>(totalTime);
}

std::string WidgetFormats::Percent(float progress) {
    // NaN passes through std::clamp unchanged, so it is replaced first.
    const float clamped = std::isnan(progress) ? 0.0f : std::clamp(progress, 0.0f, 1.0f);
    // A hair of slack so that a progress such as 57 / 100 (stored as 0.56999...) reads 57%.
    return std::to_string(static_cast<int>(std::floor(clamped * 100.0f + 1e-4f))) + "%";
}
