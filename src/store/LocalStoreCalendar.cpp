// Everything the progress store measures against the wall clock: fuel production, the daily-reward
// calendar and the timed daily rewards, the login stamp and the shop's deal rotation.
//
// Dates are stored as engine::DateTime texts ("yyyy-MM-dd HH:mm:ss"); a text that does not parse counts
// as absent. A clock set back (a stored time later than now) measures as 0 seconds, never negative.

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "common/Config.hpp"
#include "data/Items.hpp"
#include "engine/core/Log.hpp"
#include "engine/storage/PlayerPrefs.hpp"
#include "store/LocalStore.hpp"
#include "store/StoredValues.hpp"

using engine::DateTime;
using engine::PlayerPrefs;
using engine::WallClock;

namespace {

constexpr int kCalendarDaysPerLaterCycle = 7;
constexpr const char* kFuelStartKey = "fuel_production_start_time";
constexpr const char* kCalendarStampKey = "daily_reward_last_collected_time";
constexpr const char* kLoginStampKey = "last_login_time_stamp";

std::string Key(std::string_view prefix, int id) {
    return std::string(prefix) + std::to_string(id);
}

// The date under `key`, or none when the key holds no text that parses (logged when it holds some other
// text).
std::optional<DateTime> ReadDate(std::string_view key) {
    const std::string text = PlayerPrefs::GetString(key, "");
    if (text.empty()) return std::nullopt;
    auto date = DateTime::Parse(text);
    if (!date) StoredValues::Report(StoredValues::Quoted(key), "holds \"" + text + "\", no date");
    return date;
}

// Seconds from `earlier` to `now`, 0 when `earlier` lies ahead (the clock was set back).
double SecondsSinceClamped(DateTime now, DateTime earlier) {
    return std::max(0.0, now.SecondsSince(earlier));
}

bool IsTestEnvironment() {
    return Config::env == Data::ENVIRONMENT::DEVELOPMENT || Config::env == Data::ENVIRONMENT::STAGING;
}

// The period of a daily-reward record in seconds; 0 (logged) without a record.
int RewardTime(int rewardId) {
    const auto record = Items::instance ? Items::instance->GetDailyRewardItem(rewardId) : nullptr;
    if (!record) {
        StoredValues::Report("daily reward " + std::to_string(rewardId),
                             "has no daily-reward record; its time is 0");
        return 0;
    }
    return record->time;
}

std::vector<int> Calendar() {
    return Items::instance ? Items::instance->GetSevenDaysRewards() : std::vector<int>{};
}

}  // namespace

// ---- Fuel production -------------------------------------------------------------------------------------

void LocalStore::StartFuelProduction(int elapsedTime) {
    PlayerPrefs::SetString(kFuelStartKey,
                           WallClock::Now().AddSeconds(-static_cast<double>(elapsedTime)).ToString());
    Saved();
}

int LocalStore::GetFuelProductionTime() {
    const std::string text = StoredValues::ReadString(kFuelStartKey, "");
    if (text.empty()) {
        // Never started: count as having run long enough to fill the fuel store.
        const auto fuel =
            Items::instance ? Items::instance->GetResourceItem(static_cast<int>(Data::ResourceItemIDs::FUEL))
                            : nullptr;
        std::int64_t fill = 0;
        if (fuel) {
            fill = static_cast<std::int64_t>(std::trunc(static_cast<double>(fuel->productionTime))) *
                   static_cast<std::int64_t>(fuel->max);
        } else {
            StoredValues::Report("resource 257", "is missing from the catalogue; fuel production starts now");
        }
        const int elapsed = static_cast<int>(std::clamp<std::int64_t>(fill, 0, INT_MAX));
        StartFuelProduction(elapsed);
        return elapsed;
    }
    const auto start = DateTime::Parse(text);
    if (!start) {
        StoredValues::Report(StoredValues::Quoted(kFuelStartKey),
                             "holds \"" + text + "\", no date; no fuel produced");
        return 0;
    }
    const double seconds = SecondsSinceClamped(WallClock::Now(), *start);
    return seconds >= static_cast<double>(INT_MAX) ? INT_MAX : static_cast<int>(seconds);
}

// ---- Timed daily rewards ---------------------------------------------------------------------------------

void LocalStore::SetRewardCollected(int rewardId, DateTime dateTime) {
    PlayerPrefs::SetString(Key("daily_reward_", rewardId), dateTime.ToString());
    Saved();
}

DateTime LocalStore::GetLastCollectedTimeOfReward(int rewardId) const {
    const std::string key = Key("daily_reward_", rewardId);
    // A calendar entry's key holds its 1/0 mark, not a date: that reads as never collected, silently.
    const std::string text = PlayerPrefs::GetString(key, "");
    if (!text.empty()) {
        if (auto date = DateTime::Parse(text)) return *date;
        StoredValues::Report(StoredValues::Quoted(key), "holds \"" + text + "\", no date");
    }
    // Never collected: backdated so that the reward is ready 10 seconds from now.
    const int period = RewardTime(rewardId);
    return WallClock::Now().AddSeconds(-(static_cast<double>(period) - 10.0));
}

// ---- The seven-day calendar ------------------------------------------------------------------------------

void LocalStore::SetDailyRewardCollected(int rewardId) {
    if (rewardId != -1) PlayerPrefs::SetInt(Key("daily_reward_", rewardId), 1);
    PlayerPrefs::SetString(kCalendarStampKey, WallClock::UtcNow().ToString());
    Saved();
}

bool LocalStore::IsDailyRewardCollected(int rewardId) const {
    // The key may hold a date text (written for every daily-reward record by a reset): that is no mark.
    return PlayerPrefs::GetInt(Key("daily_reward_", rewardId), 0) == 1;
}

std::vector<int> LocalStore::GetCollectedDailyRewards() const {
    std::vector<int> collected;
    for (int rewardId : Calendar())
        if (IsDailyRewardCollected(rewardId)) collected.push_back(rewardId);
    return collected;
}

DateTime LocalStore::GetLastCollectedTimeOfDailyReward() {
    if (auto stamp = ReadDate(kCalendarStampKey)) return *stamp;
    const int day = IsTestEnvironment() ? Config::secondsRegardingDayForTest : 86400;
    DateTime stamp = WallClock::UtcNow().AddSeconds(-static_cast<double>(day));
    // Whole seconds, as the stored text keeps it, so this answer and later reads agree.
    stamp.ticks -= stamp.ticks % DateTime::TicksPerSecond;
    PlayerPrefs::SetString(kCalendarStampKey, stamp.ToString());
    return stamp;
}

int LocalStore::GetDailyRewardReadyForCollect() {
    const std::vector<int> calendar = Calendar();
    if (calendar.empty()) {
        StoredValues::Report("market list 544", "is missing or empty; no daily reward is ready");
        return -1;
    }
    const int size = static_cast<int>(calendar.size());
    int collected = static_cast<int>(GetCollectedDailyRewards().size());

    const DateTime last = GetLastCollectedTimeOfDailyReward();
    const double span = SecondsSinceClamped(WallClock::UtcNow(), last);
    const double period = RewardTime(calendar[collected < size ? collected : 0]);

    // More than two periods without a collection: the calendar starts again.
    if (span > 2.0 * period) {
        ResetDailyRewardCycle();
        collected = 0;
    }
    // A complete calendar (every entry in the first cycle, seven in later ones) starts a new cycle. A
    // calendar shorter than seven entries is complete at its length in every cycle.
    const int cycle = GetDailyRewardCycle();
    if (collected >= size || (cycle >= 1 && collected >= kCalendarDaysPerLaterCycle)) {
        IncrementDailyRewardCycle();
        collected = 0;
    }

    const int rewardId = calendar[collected];
    if (rewardId == -1) return -1;
    // Judged by the span measured before any restart, against the period of the entry that was due.
    return span >= period ? rewardId : -1;
}

int LocalStore::GetTomorrowsReward() {
    const int ready = GetDailyRewardReadyForCollect();
    const std::vector<int> calendar = Calendar();
    if (calendar.empty()) return -1;
    const int size = static_cast<int>(calendar.size());
    const int collected = static_cast<int>(GetCollectedDailyRewards().size());
    if ((collected >= 1 && collected == size) || ready == calendar.back()) return -1;
    const int next = ready != -1 ? collected + 1 : collected;
    return next < size ? calendar[next] : -1;
}

int LocalStore::GetDailyRewardCycle() const {
    return StoredValues::ReadAtLeast("daily_reward_cycle", 0, 0);
}

void LocalStore::IncrementDailyRewardCycle() {
    PlayerPrefs::SetInt("daily_reward_cycle", GetDailyRewardCycle() + 1);
    ResetAllDailyRewardsData();
    engine::Debug::Log("IncrementDailyRewardCycle");
}

void LocalStore::ResetDailyRewardCycle() {
    PlayerPrefs::SetInt("daily_reward_cycle", 0);
    ResetAllDailyRewardsData();
    engine::Debug::Log("ResetDailyRewardCycle");
}

void LocalStore::ResetAllDailyRewardsData() {
    if (Items::instance) {
        for (const auto& record : Items::instance->GetAllDailyRewards())
            if (record) SetRewardCollected(record->itemId, DateTime::MinValue());
    }
    // The calendar's own entries end holding the int 0, replacing the date just written.
    for (int rewardId : Calendar())
        PlayerPrefs::SetInt(Key("daily_reward_", rewardId), 0);
    PlayerPrefs::SetString(kCalendarStampKey, "");
}

// ---- Login stamp -----------------------------------------------------------------------------------------

DateTime LocalStore::GetLastLoginTimeStamp() const {
    if (auto stamp = ReadDate(kLoginStampKey)) return *stamp;
    return WallClock::Now();
}

void LocalStore::SetLastLoginTimeStamp(DateTime dateTime) {
    PlayerPrefs::SetString(kLoginStampKey, dateTime.ToString());
}

// ---- Shop deal rotation ----------------------------------------------------------------------------------

int LocalStore::GetCurrentDealIndex() {
    const std::vector<int> deals = MarketList(Data::MarketListIDs::DEALS);
    if (deals.empty()) return 0;
    const int size = static_cast<int>(deals.size());

    int index = StoredValues::ReadInt("last_showed_deal_index", 0);
    if (index < 0 || index >= size) {
        StoredValues::Report("\"last_showed_deal_index\"",
                             "holds " + std::to_string(index) + ", outside the deals list; using 0");
        index = 0;
    }

    const auto deal = Items::instance ? Items::instance->GetShopItem(deals[index]) : nullptr;
    if (deal) {
        const float elapsed = markedTimer.GetElapsedTime("timer_" + deal->id);
        if (elapsed >= deal->offerTime) {
            index = (index + 1) % size;
            const auto next = Items::instance->GetShopItem(deals[index]);
            if (next) markedTimer.ResetTimer("timer_" + next->id);
        } else if (elapsed == 0.0f) {
            markedTimer.ResetTimer("timer_" + deal->id);
        }
    } else {
        StoredValues::Report("shop deal " + std::to_string(deals[index]),
                             "has no shop record; the deal stays");
    }
    PlayerPrefs::SetInt("last_showed_deal_index", index);
    return index;
}
