#pragma once
// The current date and time from an outside world-clock web service (a JSON reply whose
// "currentDateTime" text starts "yyyy-MM-ddTHH:mm"). Nothing in the game reads it yet.
//
// When created it fetches Config::worldClockAddress (empty as shipped: no fetch at all) with a GET; on a
// reply it logs "world time fetched!" and the reply's "currentDateTime", reads that text by position
// (year 0-3, month 5-6, day 8-9, hour 11-12, minute 14-15; seconds 0) and keeps it with the device's
// UTC time of the fetch. A request that fails, or a reply whose text does not read as a date and time,
// is tried again 5 seconds of real time later, at most 10,000 times in all. Main thread only.

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/time/Routine.hpp"
#include "engine/time/WallClock.hpp"

class WorldClock : public engine::Component {
public:
    static inline engine::Ref<WorldClock> instance;

    static constexpr int kMaxAttempts = 10'000;
    static constexpr float kRetrySeconds = 5.0f;

    void Awake() override;
    void OnDestroy() override {
        if (instance.get() == this) instance.reset();
    }

    // The earliest date and time until a fetch succeeded; then the fetched time plus the device's UTC
    // time elapsed since the fetch.
    engine::DateTime GetWorldTime() const;
    bool fetched() const { return fetched_; }
    int attempts() const { return attempts_; }

    // The date and time of a "currentDateTime" text, read by position; none when it does not read as one.
    static std::optional<engine::DateTime> ParseDateTime(std::string_view text);

private:
    engine::Routine Fetch(std::string address);

    bool fetched_ = false;
    int attempts_ = 0;
    engine::DateTime fetchedTime_;
    engine::DateTime fetchedAtUtc_;
};
