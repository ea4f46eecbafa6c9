/*
 * Awake starts a single coroutine that repeats the request until a reply parses. That reply's time
 * and the device's UTC time are then stored as a pair, and GetWorldTime works from the pair
 * without another request.
 */
#include "services/WorldClock.hpp"

#include "common/AppServices.hpp"
#include "common/Config.hpp"
#include "common/JsonValue.hpp"
#include "engine/core/Log.hpp"
#include "engine/net/HttpClient.hpp"

namespace {

// The number written by the digits of text[from, from + count); -1 when one is not a digit.
int Digits(std::string_view text, std::size_t from, std::size_t count) {
    int value = 0;
    for (std::size_t i = from; i < from + count; ++i) {
        // No bounds check here: the caller must ensure that `text` reaches from + count.
        if (text[i] < '0' || text[i] > '9') return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

// `month` must already be 1 to 12, since it indexes the table.
int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Century years are leap only when divisible by 400: 2000 is, 1900 is not.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

}  // namespace

std::optional<engine::DateTime> WorldClock::ParseDateTime(std::string_view text) {
    // The minute's last digit is at index 15, so 16 characters keep every Digits call within the
    // text.
    if (text.size() < 16) return std::nullopt;
    const int year = Digits(text, 0, 4);
    const int month = Digits(text, 5, 2);
    const int day = Digits(text, 8, 2);
    const int hour = Digits(text, 11, 2);
    const int minute = Digits(text, 14, 2);
    // The -1 that Digits returns for a non-digit fails these lower bounds too.
    if (year < 1 || month < 1 || month > 12 || day < 1 || hour < 0 || hour > 23 || minute < 0 || minute > 59)
        return std::nullopt;
    // Must follow the month check. 2023-02-29 is refused here, 2024-02-29 passes.
    if (day > DaysInMonth(year, month)) return std::nullopt;
    return engine::DateTime::FromParts(year, month, day, hour, minute, 0);
}

void WorldClock::Awake() {
    instance = this;
    if (Config::worldClockAddress.empty()) return;
    StartCoroutine(Fetch(Config::worldClockAddress), "FetchWorldTime");
}

engine::DateTime WorldClock::GetWorldTime() const {
    if (!fetched_) return engine::DateTime::MinValue();
    // A fetched 10:15:00 reads as 10:16:30 once the device clock has advanced 90 seconds.
    return fetchedTime_.AddSeconds(engine::WallClock::UtcNow().SecondsSince(fetchedAtUtc_));
}

// `address` is taken by value so that the coroutine keeps its own copy across suspensions.
engine::Routine WorldClock::Fetch(std::string address) {
    while (attempts_ < kMaxAttempts) {
        ++attempts_;
        const std::shared_ptr<engine::HttpRequest> request =
            AppServices::Http().Send(engine::HttpRequestOptions::Get(address));
        co_await std::static_pointer_cast<engine::AsyncOperation>(request);
        if (request->isFinished()) {
            engine::Debug::Log("world time fetched!");
            const JsonValue reply = JsonValue::Parse(request->body());
            const std::string text = reply.Get("currentDateTime").DecodedText();
            engine::Debug::Log(text);
            if (const std::optional<engine::DateTime> time = ParseDateTime(text)) {
                fetchedTime_ = *time;
                fetchedAtUtc_ = engine::WallClock::UtcNow();
                fetched_ = true;
                co_return;
            }
        }
        // Reached after a failed request and after an unreadable text alike.
        co_await engine::WaitForSecondsRealtime(kRetrySeconds);
    }
}
