#pragma once
// Named wall-clock marks kept in the preference store, read back as elapsed seconds across restarts.
//
// A mark is the local clock's tick count (100 ns steps since 0001-01-01, engine::WallClock::LocalTicks)
// written as decimal text under the caller's whole key (the shop's deals use "timer_" + the deal's id).
// Nothing removes a mark. Main thread only.

#include <string_view>

class MarkedTimer {
public:
    // Stores the current tick count under `id` when the key holds no text (missing or empty); an
    // existing mark stays.
    void Register(std::string_view id);
    // Stores the current tick count under `id`, replacing any mark.
    void ResetTimer(std::string_view id);
    // Seconds since the mark, in whole milliseconds (1.2345 s reads as 1.234). 0 when there is no mark,
    // when the stored text is not a tick count (logged), and when the mark lies ahead of the clock (the
    // clock was set back): elapsed time never goes negative or wraps.
    float GetElapsedTime(std::string_view id) const;
};
