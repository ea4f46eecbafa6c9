// What the progress store measures against the wall clock, with the clock driven by the test: fuel
// production, the seven-day calendar, timed rewards, the login stamp, the deal rotation and the named
// marks behind it.
//
// The clock starts at 2024-03-09 12:00:00 UTC, 13:00:00 local. Fixture: fuel takes 600.75 s per unit
// with a maximum of 10; every calendar day (1101 to 1107) lasts 86400 s; reward 1150 lasts 7200 s and
// 1151 5400 s; deals 1701, 1702, 1703 are offered for 3600, 1800 and 60 s.

#include <string>
#include <vector>

#include "StoreTestSupport.hpp"
#include "store/MarkedTimer.hpp"

using namespace store_test;
using engine::DateTime;
using engine::PlayerPrefs;
using engine::WallClock;

namespace {

constexpr double kDay = 86400.0;
const std::vector<int> kCalendar = {1101, 1102, 1103, 1104, 1105, 1106, 1107};

}  // namespace

// ---- Fuel production -------------------------------------------------------------------------------------

TEST_F(StoreTest, NeverStartedFuelProductionReadsAsAFullStore) {
    Load();
    CountingSaves saves;
    // 600 whole seconds per unit (the fraction dropped) times the maximum of 10.
    EXPECT_EQ(store->GetFuelProductionTime(), 6000);
    EXPECT_EQ(Text("fuel_production_start_time"), "2024-03-09 11:20:00") << "local time, 6000 s back";
    EXPECT_EQ(saves.saves, 1);
    Advance(5);
    EXPECT_EQ(store->GetFuelProductionTime(), 6005);
}

TEST_F(StoreTest, FuelProductionCatchesUpOverHours) {
    Load();
    store->StartFuelProduction(0);
    EXPECT_EQ(store->GetFuelProductionTime(), 0);
    Advance(3 * 3600);
    EXPECT_EQ(store->GetFuelProductionTime(), 10800);
    Advance(30.7);
    EXPECT_EQ(store->GetFuelProductionTime(), 10830) << "whole seconds, truncated";

    // A process started later reads the same start.
    Reload();
    EXPECT_EQ(store->GetFuelProductionTime(), 10830);

    // Partly elapsed production carried over by the caller.
    store->StartFuelProduction(250);
    EXPECT_EQ(store->GetFuelProductionTime(), 250);
}

TEST_F(StoreTest, FuelProductionNeverMeasuresBackwards) {
    Load();
    store->StartFuelProduction(0);
    Advance(-7200);  // the device clock was set back two hours
    EXPECT_EQ(store->GetFuelProductionTime(), 0);
    Advance(7200 + 90);
    EXPECT_EQ(store->GetFuelProductionTime(), 90);
}

TEST_F(StoreTest, AnUnreadableFuelStartProducesNothingAndStays) {
    Load();
    PlayerPrefs::SetString("fuel_production_start_time", "yesterday at noon");
    LogLines log;
    EXPECT_EQ(store->GetFuelProductionTime(), 0);
    EXPECT_EQ(Text("fuel_production_start_time"), "yesterday at noon");
    EXPECT_TRUE(log.Has("fuel_production_start_time"));
    // Restarting production (as the battle does after crediting fuel) repairs it.
    store->StartFuelProduction(0);
    Advance(60);
    EXPECT_EQ(store->GetFuelProductionTime(), 60);
}

// ---- The seven-day calendar ------------------------------------------------------------------------------

TEST_F(StoreTest, AFreshCalendarOffersItsFirstDayAtOnce) {
    Load();
    EXPECT_FALSE(Has("daily_reward_last_collected_time"));
    EXPECT_EQ(store->GetDailyRewardReadyForCollect(), 1101);
    EXPECT_EQ(Text("daily_reward_last_collected_time"), "2024-03-08 12:00:00") << "UTC, one day back";
    EXPECT_EQ(store->GetTomorrowsReward(), 1102);
    EXPECT_TRUE(store->GetCollectedDailyRewards().empty());
}

TEST_F(StoreTest, AMissingStampIsBackdatedByTheTestDayInTestBuilds) {
    Load();
    struct Case {
        Data::ENVIRONMENT env;
        const char* stamp;
    };
    for (const Case& c : {Case{Data::ENVIRONMENT::PRODUCTION, "2024-03-08 12:00:00"},
                          Case{Data::ENVIRONMENT::DEVELOPMENT, "2024-03-09 11:59:40"},
                          Case{Data::ENVIRONMENT::STAGING, "2024-03-09 11:59:40"}}) {
        Config::env = c.env;
        PlayerPrefs::SetString("daily_reward_last_collected_time", "");
        const DateTime stamp = store->GetLastCollectedTimeOfDailyReward();
        EXPECT_EQ(stamp.ToString(), c.stamp) << static_cast<int>(c.env);
        EXPECT_EQ(Text("daily_reward_last_collected_time"), c.stamp);
        // Stored once: the next read answers the same time.
        Advance(3);
        EXPECT_EQ(store->GetLastCollectedTimeOfDailyReward(), stamp);
        Advance(-3);
    }
}

TEST_F(StoreTest, ACollectedDayMakesTheNextOneWaitAPeriodAndTwoMissedPeriodsRestart) {
    Load();
    CountingSaves saves;
    ASSERT_EQ(store->GetDailyRewardReadyForCollect(), 1101);
    store->SetDailyRewardCollected(1101);
    EXPECT_EQ(saves.saves, 1);
    EXPECT_EQ(Int("daily_reward_1101"), 1);
    EXPECT_EQ(Text("daily_reward_last_collected_time"), "2024-03-09 12:00:00");
    EXPECT_EQ(store->GetCollectedDailyRewards(), (std::vector<int>{1101}));

    // Collected: nothing ready until a period has passed; tomorrow is the next day.
    EXPECT_EQ(store->GetDailyRewardReadyForCollect(), -1);
    EXPECT_EQ(store->GetTomorrowsReward(), 1102);
    Advance(kDay - 1);
    EXPECT_EQ(store->GetDailyRewardReadyForCollect(), -1);
    Advance(1);
    EXPECT_EQ(store->GetDailyRewardReadyForCollect(), 1102);
    EXPECT_EQ(store->GetTomorrowsReward(), 1103);
    Advance(kDay);  // two periods exactly: still ready
    EXPECT_EQ(store->GetDailyRewardReadyForCollect(), 1102);
    EXPECT_EQ(store->GetDailyRewardCycle(), 0);

    // Missed: past two periods the calendar starts again at its first day, which is ready at once.
    Advance(1);
    EXPECT_EQ(store->GetDailyRewardReadyForCollect(), 1101);
    EXPECT_TRUE(store->GetCollectedDailyRewards().empty());
    EXPECT_EQ(Int("daily_reward_1101"), 0);
    EXPECT_EQ(store->GetDailyRewardCycle(), 0);
    EXPECT_EQ(store->GetDailyRewardReadyForCollect(), 1101);
}

TEST_F(StoreTest, ACompleteCalendarStartsANewCycle) {
    Load();
    for (std::size_t day = 0; day < kCalendar.size(); ++day) {
        const int ready = store->GetDailyRewardReadyForCollect();
        ASSERT_EQ(ready, kCalendar[day]) << "day " << day;
        const int tomorrow = store->GetTomorrowsReward();
        if (day + 1 < kCalendar.size()) {
            EXPECT_EQ(tomorrow, kCalendar[day + 1]) << "day " << day;
        } else {
            EXPECT_EQ(tomorrow, -1) << "no tomorrow while the last day is the ready one";
        }
        store->SetDailyRewardCollected(ready);
        Advance(kDay);
    }
    EXPECT_EQ(store->GetCollectedDailyRewards(), kCalendar);

    // A period after the last day: a new cycle, its first day judged by the span measured before.
    EXPECT_EQ(store->GetDailyRewardReadyForCollect(), 1101);
    EXPECT_EQ(store->GetDailyRewardCycle(), 1);
    EXPECT_TRUE(store->GetCollectedDailyRewards().empty());
    EXPECT_EQ(Text("daily_reward_last_collected_time"), "") << "the new cycle cleared the stamp";
}

TEST_F(StoreTest, ACalendarShorterThanAWeekCompletesAtItsLengthInLaterCycles) {
    // The catalogue's calendar lists three days; a later cycle must not run past its end.
    Load();
    auto calendar = items->GetMarketItem(544);
    ASSERT_TRUE(calendar);
    Data::IntMap shortList;
    shortList.Add(1101, 0);
    shortList.Add(1102, 1);
    shortList.Add(1103, 2);
    const Data::IntMap fullList = calendar->items;
    calendar->items = shortList;
    PlayerPrefs::SetInt("daily_reward_cycle", 1);
    for (int day : {1101, 1102, 1103}) {
        ASSERT_EQ(store->GetDailyRewardReadyForCollect(), day);
        store->SetDailyRewardCollected(day);
        Advance(kDay);
    }
    EXPECT_EQ(store->GetDailyRewardReadyForCollect(), 1101);
    EXPECT_EQ(store->GetDailyRewardCycle(), 2);
    calendar->items = fullList;
}

TEST_F(StoreTest, ResettingDailyRewardsLeavesCalendarMarksAndMinimumDates) {
    Load();
    store->SetDailyRewardCollected(1101);
    store->SetRewardCollected(1150, WallClock::Now());
    store->ResetAllDailyRewardsData();
    for (int day : kCalendar) {
        const std::string key = "daily_reward_" + std::to_string(day);
        EXPECT_EQ(Int(key), 0) << key;
        EXPECT_EQ(Text(key), "<none>") << key << " holds the int 0, not the date written before it";
    }
    for (const char* key : {"daily_reward_1150", "daily_reward_1151"})
        EXPECT_EQ(Text(key), "0001-01-01 00:00:00");
    EXPECT_EQ(Text("daily_reward_last_collected_time"), "");
    EXPECT_EQ(store->GetLastCollectedTimeOfReward(1150), DateTime::MinValue());
}

TEST_F(StoreTest, TimedRewardsRememberTheirLastCollection) {
    Load();
    const DateTime now = WallClock::Now();
    // Never collected: ready 10 seconds from now, whatever the period.
    for (int reward : {1150, 1151}) {
        const DateTime last = store->GetLastCollectedTimeOfReward(reward);
        const double period = reward == 1150 ? 7200 : 5400;
        EXPECT_DOUBLE_EQ(now.SecondsSince(last), period - 10) << reward;
        EXPECT_FALSE(Has("daily_reward_" + std::to_string(reward))) << "nothing is written";
    }
    store->SetRewardCollected(1150, now);
    Advance(100);
    EXPECT_EQ(store->GetLastCollectedTimeOfReward(1150), now);
    EXPECT_EQ(Text("daily_reward_1150"), "2024-03-09 13:00:00") << "local time";
}

// ---- Login stamp -----------------------------------------------------------------------------------------

TEST_F(StoreTest, TheLoginStampReadsAsNowUntilStored) {
    Load();
    EXPECT_EQ(store->GetLastLoginTimeStamp(), WallClock::Now());
    const DateTime login = DateTime::FromParts(2024, 2, 29, 23, 59, 58);
    store->SetLastLoginTimeStamp(login);
    Advance(kDay);
    EXPECT_EQ(store->GetLastLoginTimeStamp(), login);
    PlayerPrefs::SetString("last_login_time_stamp", "29/02/2024 23:59");
    EXPECT_EQ(store->GetLastLoginTimeStamp(), WallClock::Now())
        << "a text that does not parse counts as absent";
}

// ---- Shop deal rotation ----------------------------------------------------------------------------------

TEST_F(StoreTest, DealsRotateByTheirOfferTimes) {
    Load();
    EXPECT_FALSE(Has("timer_deal_a"));
    EXPECT_EQ(store->GetCurrentDealIndex(), 0);
    EXPECT_TRUE(Has("timer_deal_a")) << "the first look starts the deal's offer time";
    Advance(3599);
    EXPECT_EQ(store->GetCurrentDealIndex(), 0);
    Advance(1);
    EXPECT_EQ(store->GetCurrentDealIndex(), 1);
    EXPECT_EQ(Int("last_showed_deal_index"), 1);
    EXPECT_FLOAT_EQ(store->markedTimer.GetElapsedTime("timer_deal_b"), 0.0f);
    Advance(1800);
    EXPECT_EQ(store->GetCurrentDealIndex(), 2);

    // After the last deal's offer time the rotation wraps to the first deal, whose time starts again.
    Advance(60);
    const std::string before = Text("timer_deal_a");
    EXPECT_EQ(store->GetCurrentDealIndex(), 0);
    EXPECT_NE(Text("timer_deal_a"), before);
    EXPECT_FLOAT_EQ(store->markedTimer.GetElapsedTime("timer_deal_a"), 0.0f);
    Advance(10);
    EXPECT_EQ(store->GetCurrentDealIndex(), 0);
}

TEST_F(StoreTest, AStoredDealIndexOutsideTheListCountsAsTheFirst) {
    Load();
    PlayerPrefs::SetInt("last_showed_deal_index", 7);
    LogLines log;
    EXPECT_EQ(store->GetCurrentDealIndex(), 0);
    EXPECT_EQ(Int("last_showed_deal_index"), 0);
    EXPECT_TRUE(log.Has("last_showed_deal_index"));
}

TEST_F(StoreTest, ADealWhoseMarkLiesAheadRestartsInsteadOfSkipping) {
    Load();
    EXPECT_EQ(store->GetCurrentDealIndex(), 0);
    Advance(-kDay);  // the clock was set back a day: the mark is in the future
    EXPECT_EQ(store->GetCurrentDealIndex(), 0);
    Advance(3599);
    EXPECT_EQ(store->GetCurrentDealIndex(), 0) << "its offer time started again when the clock went back";
}

// ---- Named marks -----------------------------------------------------------------------------------------

TEST_F(StoreTest, MarksMeasureWholeMilliseconds) {
    MarkedTimer timer;
    EXPECT_FLOAT_EQ(timer.GetElapsedTime("timer_never"), 0.0f);
    EXPECT_FALSE(Has("timer_never"));

    timer.Register("mark");
    Advance(1.5);
    EXPECT_FLOAT_EQ(timer.GetElapsedTime("mark"), 1.5f);
    timer.Register("mark");  // an existing mark stays
    Advance(1.2345);
    EXPECT_FLOAT_EQ(timer.GetElapsedTime("mark"), 2.734f);
    timer.ResetTimer("mark");
    EXPECT_FLOAT_EQ(timer.GetElapsedTime("mark"), 0.0f);
    Advance(1.2345);
    EXPECT_FLOAT_EQ(timer.GetElapsedTime("mark"), 1.234f);

    // The mark is the local clock's tick count as text.
    EXPECT_EQ(Text("mark"), std::to_string(WallClock::LocalTicks() - 12'345'000));
}

TEST_F(StoreTest, MarksNeverGoNegativeOrWrap) {
    MarkedTimer timer;
    timer.ResetTimer("mark");
    Advance(-10);
    EXPECT_FLOAT_EQ(timer.GetElapsedTime("mark"), 0.0f);

    PlayerPrefs::SetString("garbled", "12ab");
    LogLines log;
    EXPECT_FLOAT_EQ(timer.GetElapsedTime("garbled"), 0.0f);
    EXPECT_EQ(log.Count(engine::LogType::Warning), 1);
    timer.Register("garbled");
    EXPECT_EQ(Text("garbled"), "12ab") << "a mark that is present stays, even unreadable";
}
