// The crate window (the half circle, several crates, every reward credited once, also when the window
// closes early, the flying icons), the daily-rewards calendar on a fixed clock (labels per cycle, the
// scaled counts, the claim flow, the bomber, a gift crate opened through the collection), the window
// host's panels following the store, and a scripted run that claims a day's crate and opens it.

#include <cmath>
#include <set>
#include <sstream>

#include "WindowsTestSupport.hpp"
#include "engine/platform/InputScript.hpp"
#include "engine/time/WallClock.hpp"
#include "engine/ui/core/RectTransformUtility.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "store/UtilsProgress.hpp"
#include "ui/widgets/DataListComponentCtrl.hpp"
#include "ui/widgets/ResourceItemCtrl.hpp"
#include "windows/CollectItemCtrl.hpp"
#include "windows/CollectRewardsWindowCtrl.hpp"
#include "windows/CrateOpenWindowCtrl.hpp"
#include "windows/DailyRewardsWindowCtrl.hpp"

namespace windows_test {
namespace {

const engine::DateTime kStart = *engine::DateTime::Parse("2026-03-02 10:00:00");

TEST(CrateAnglesTest, RewardsSpreadEvenlyOverTheUpperHalfCircle) {
    struct Row {
        int n;
        std::vector<float> angles;
    };
    for (const Row& r :
         {Row{1, {0}}, Row{2, {0, 180}}, Row{3, {0, 90, 180}}, Row{5, {0, 45, 90, 135, 180}}}) {
        const std::vector<float> angles = CrateOpenWindowCtrl::RewardAngles(r.n);
        ASSERT_EQ(angles.size(), r.angles.size()) << r.n;
        for (std::size_t i = 0; i < angles.size(); ++i)
            EXPECT_NEAR(angles[i], r.angles[i], 1e-4) << r.n << " rewards, #" << i;
    }
}

TEST(DailyRewardScalingTest, OnlyTheLastEntryGrowsWithTheCycle) {
    Config::ResetToDefaults();
    Data::IntMap coins;
    coins.Add(148, 100);
    Data::IntMap mixed;
    mixed.Add(148, 100);
    mixed.Add(272, 5);
    for (int cycle : {0, 1, 2}) {
        EXPECT_EQ(DailyRewardsWindowCtrl::GetConvertedReward(coins, cycle).Get(148, 0), 100 * (cycle + 1));
        const Data::IntMap converted = DailyRewardsWindowCtrl::GetConvertedReward(mixed, cycle);
        EXPECT_EQ(converted.Get(148, 0), 100) << cycle;
        EXPECT_EQ(converted.Get(272, 0), 5 * (cycle + 1)) << cycle;
        EXPECT_EQ(converted.Keys(), mixed.Keys());
    }
    EXPECT_EQ(coins.Get(148, 0), 100);  // the map passed in stays as it was
    EXPECT_TRUE(DailyRewardsWindowCtrl::GetConvertedReward({}, 3).Empty());
}

class CrateDailyTest : public WindowsTest {
protected:
    void SetUp() override {
        WindowsTest::SetUp();
        engine::WallClock::SetFixed(kStart);
    }
    void TearDown() override {
        engine::WallClock::UseSystemClock();
        WindowsTest::TearDown();
    }

    // What the progress store holds of every resource a crate pays.
    std::map<int, int> Wallet() {
        return {{148, store->coinCount()},          {155, store->xp()},
                {257, store->fuelCount()},          {272, store->cashCount()},
                {106, store->GetBoosterCount(106)}, {107, store->GetBoosterCount(107)},
                {108, store->GetBoosterCount(108)}, {658, store->GetBoosterCount(658)}};
    }
    static std::map<int, int> Gain(const std::map<int, int>& before, const std::map<int, int>& after) {
        std::map<int, int> gain;
        for (const auto& [id, value] : after)
            if (value != before.at(id)) gain[id] = value - before.at(id);
        return gain;
    }
    static std::map<int, int> Laid(const CrateOpenWindowCtrl& window) {
        std::map<int, int> laid;
        for (const auto& reward : window.rewards())
            if (reward) laid[reward->itemId] += reward->count;
        return laid;
    }
    static bool Interactable(const engine::Ref<engine::Button>& button) {
        return button && button->interactable();
    }
    static int Icons(const engine::GameObject& object) {
        int n = 0;
        for (engine::GameObject* child : object.children())
            if (!child->isPendingDestroy() && child->GetComponent<CollectItemCtrl>()) ++n;
        return n;
    }
    // The day labels the calendar shows, in order.
    static std::vector<std::string> Days(DailyRewardsWindowCtrl& window) {
        std::vector<std::string> days;
        for (engine::GameObject* child : window.DailyRewardsDataListComponent->gameObject().children())
            if (child->activeSelf())
                if (auto* day = child->GetComponent<SevenDaysRewardItemCtrl>())
                    days.push_back(day->DayText->text());
        return days;
    }
    DailyRewardsWindowCtrl* OpenDaily() {
        Ui().ShowDailyRewardsWindow();
        host.RunFor(0.2f);
        return DailyRewardsWindowCtrl::instance.get();
    }
    // Marks the first `n` days collected, the last of them `ago` seconds before now.
    void CollectDays(int n, double ago) {
        const std::vector<int> calendar = items->GetSevenDaysRewards();
        for (int i = 0; i < n; ++i)
            store->SetDailyRewardCollected(calendar[i]);
        engine::WallClock::AdvanceSeconds(ago);
    }
};

TEST_F(CrateDailyTest, TwoCratesOpenOneAfterTheOtherAndEveryRewardIsCreditedOnce) {
    const auto before = Wallet();
    Ui().ShowCrateOpenWindow(292, 2);
    const engine::Ref<CrateOpenWindowCtrl> window(CrateOpenWindowCtrl::instance.get());
    ASSERT_TRUE(window);
    EXPECT_EQ(window->_options->count, 1);
    EXPECT_TRUE(Interactable(window->CrateButton));
    EXPECT_TRUE(window->Glow->activeSelf());

    // The crate runs on real time: a paused battle does not hold it.
    host.SetTimeScale(0);
    window->OnClickCrate();
    EXPECT_FALSE(Interactable(window->CrateButton));
    window->OnClickCrate();  // a second tap while it opens does nothing
    host.RunFor(1.1f);
    EXPECT_FALSE(window->Glow->activeSelf());
    // Silver crate: 500 coins, one booster pack, two random entries.
    std::map<int, int> first = Laid(*window);
    ASSERT_EQ(window->rewards().size(), 4u);
    EXPECT_EQ(first[148], 500);
    EXPECT_EQ(first[106], 1);
    const std::vector<float> angles = CrateOpenWindowCtrl::RewardAngles(4);
    for (std::size_t i = 0; i < 4; ++i) {
        const engine::Vector2 at =
            engine::RectTransform::Of(window->rewards()[i]->gameObject())->anchoredPosition();
        const engine::Vector2 want = window->GetCrateCollectItemPosition(angles[i], 100);
        EXPECT_NEAR(at.x, want.x, 1e-3);
        EXPECT_NEAR(at.y, want.y, 1e-3);
    }
    // The player collects the first reward twice: it pays once.
    host.RunFor(1.1f);
    ASSERT_TRUE(window->rewards()[0]->opened);
    window->rewards()[0]->OnClickItem();
    window->rewards()[0]->OnClickItem();
    EXPECT_EQ(Gain(before, Wallet())[148], 500);

    // After the last reward opened, the next crate shows and the rewards left are paid.
    host.RunFor(1);
    EXPECT_TRUE(Interactable(window->CrateButton));
    EXPECT_TRUE(window->Glow->activeSelf());
    EXPECT_TRUE(window->rewards().empty());
    EXPECT_EQ(window->_options->count, 0);
    EXPECT_EQ(Gain(before, Wallet()), first);

    window->OnClickCrate();
    host.RunFor(3.1f);
    const std::map<int, int> second = Laid(*window);
    ASSERT_EQ(window->rewards().size(), 4u);
    EXPECT_TRUE(Open(window.get()));
    host.RunFor(3.3f);
    EXPECT_FALSE(window && Open(window.get()));
    std::map<int, int> total = first;
    for (const auto& [id, count] : second)
        total[id] += count;
    EXPECT_EQ(Gain(before, Wallet()), total);
}

TEST_F(CrateDailyTest, ClosingBeforeTheRewardsOpenStillPaysThemOnce) {
    const auto before = Wallet();
    Ui().ShowCrateOpenWindow(291, 1);
    const engine::Ref<CrateOpenWindowCtrl> window(CrateOpenWindowCtrl::instance.get());
    ASSERT_TRUE(window);
    window->OnClickCrate();
    host.RunFor(1.1f);
    const std::map<int, int> laid = Laid(*window);
    ASSERT_EQ(laid.at(148), 200);
    window->Close();
    window->Close();
    host.RunFor(1);
    EXPECT_FALSE(window && Open(window.get()));
    EXPECT_EQ(Gain(before, Wallet()), laid);
}

TEST_F(CrateDailyTest, AFewCoinsFlyNoIconAndStillPayEveryThirdFlies) {
    struct Row {
        int itemId, count, icons;
        std::map<int, int> gain;
    };
    // Held game time keeps the icons where they appear (they fly on game time), so they can be counted.
    host.SetTimeScale(0);
    for (const Row& r : {Row{148, 2, 0, {{148, 2}}}, Row{148, 300, 100, {{148, 300}}},
                         Row{272, 7, 2, {{272, 7}}}, Row{108, 1, 0, {{108, 1}}}, Row{999, 9, 3, {}}}) {
        const auto before = Wallet();
        engine::GameObject* object = engine::Instantiate(CrateCollectItemCtrl::kTemplate, root.get(), true);
        ASSERT_NE(object, nullptr);
        auto* reward = object->GetComponent<CrateCollectItemCtrl>();
        reward->SetData(r.itemId, r.count);
        reward->OnClickItem();  // not yet opened: nothing
        EXPECT_FALSE(reward->collected);
        reward->Open();
        EXPECT_EQ(reward->CountText->text(), "+" + std::to_string(r.count));
        reward->OnClickItem();
        EXPECT_EQ(Gain(before, Wallet()), r.gain) << r.itemId << " x" << r.count;
        host.Frames(r.icons + 2);
        int made = Icons(*object);
        EXPECT_EQ(made, r.icons) << r.itemId << " x" << r.count;
        reward->Collect();
        EXPECT_EQ(Gain(before, Wallet()), r.gain);
        engine::DestroyImmediate(object);
    }
}

TEST_F(CrateDailyTest, TheCalendarNumbersItsDaysByCycle) {
    struct Row {
        int cycle;
        std::vector<std::string> days;
    };
    for (const Row& r :
         {Row{0, {"1", "2", "3", "4", "5", "6", "7"}}, Row{1, {"11", "12", "13", "14", "15", "16"}},
          Row{2, {"18", "19", "20", "21", "22", "23"}}}) {
        store->ResetDailyRewardCycle();
        for (int i = 0; i < r.cycle; ++i)
            store->IncrementDailyRewardCycle();
        DailyRewardsWindowCtrl* window = OpenDaily();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->cycle, r.cycle);
        EXPECT_EQ(Days(*window), r.days) << "cycle " << r.cycle;
        window->Close();
        host.RunFor(1);
    }
}

TEST_F(CrateDailyTest, AClaimPaysTheDayOnceAndTheNextDayComesAfterItsTime) {
    const int coins = store->coinCount();
    DailyRewardsWindowCtrl* window = OpenDaily();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->dailyRewardReadyForCollect, 3101);  // a new player's first day is ready
    EXPECT_TRUE(Interactable(window->ClaimButton));
    EXPECT_EQ(window->TodaysAndTomorrowsRewardPanelText->text(), "TODAY'S REWARD");
    EXPECT_EQ(window->TodaysAndTomorrowsRewardPanelResourceItem->data.count, 200);

    window->OnClickClaimButton();
    EXPECT_EQ(UtilsProgress::GetQuestProgressValue(3004), 1);  // "Collect a daily reward"
    window->OnClickClaimButton();                              // nothing is ready any more
    host.RunFor(0.2f);
    EXPECT_FALSE(Interactable(window->ClaimButton));
    EXPECT_EQ(window->TodaysAndTomorrowsRewardPanelText->text(), "TOMORROW'S REWARD");
    EXPECT_EQ(window->TodaysAndTomorrowsRewardPanelResourceItem->data.itemId, 257);
    EXPECT_EQ(window->GetStatusOfReward(3101), SevenDaysRewardItemCtrl::COLLECTED);
    EXPECT_EQ(UtilsProgress::GetQuestProgressValue(3004), 1);
    host.RunUntil([] { return !CollectRewardsWindowCtrl::instance; }, 600);
    EXPECT_EQ(store->coinCount(), coins + 200);

    // A day later the second day is ready; before that it is not.
    engine::WallClock::AdvanceSeconds(86399);
    window->Close();
    host.RunFor(1);
    window = OpenDaily();
    EXPECT_EQ(window->dailyRewardReadyForCollect, -1);
    window->Close();
    host.RunFor(1);
    engine::WallClock::AdvanceSeconds(2);
    window = OpenDaily();
    EXPECT_EQ(window->dailyRewardReadyForCollect, 3102);
    EXPECT_EQ(window->GetStatusOfReward(3102), SevenDaysRewardItemCtrl::AVAILABLE);
    EXPECT_EQ(window->GetStatusOfReward(3103), SevenDaysRewardItemCtrl::NOT_AVAILABLE);
}

TEST_F(CrateDailyTest, MissingMoreThanTwoDaysRestartsTheCycleAndAStaleWindowClaimsNothing) {
    store->IncrementDailyRewardCycle();
    // A window opened a second before the calendar restarts, then the clock runs on.
    CollectDays(3, 86400 * 2 - 1);
    DailyRewardsWindowCtrl* window = OpenDaily();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->dailyRewardReadyForCollect, 3104);
    EXPECT_EQ(window->cycle, 1);
    engine::WallClock::AdvanceSeconds(2);
    const int fuel = store->fuelCount();
    window->OnClickClaimButton();
    EXPECT_FALSE(CollectRewardsWindowCtrl::instance);
    EXPECT_FALSE(store->IsDailyRewardCollected(3104));
    // The window now shows the restarted cycle, whose first day is ready.
    EXPECT_EQ(window->cycle, 0);
    EXPECT_EQ(window->dailyRewardReadyForCollect, 3101);
    EXPECT_EQ(store->fuelCount(), fuel);
}

TEST_F(CrateDailyTest, TheSeventhDayUnlocksTheBomberAndCyclesPayTheirOwnCount) {
    CollectDays(6, 86400);
    DailyRewardsWindowCtrl* window = OpenDaily();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->dailyRewardReadyForCollect, 3107);
    const auto bomber = items->GetSceneItemById(411);
    ASSERT_TRUE(bomber);
    EXPECT_TRUE(window->TodaysAndTomorrowsRewardPanelLinkedRewardItem->activeSelf());
    EXPECT_EQ(window->TodaysAndTomorrowsRewardPanelLinkedRewardText->text(), bomber->name);
    EXPECT_FALSE(store->isBomberUnlocked);
    const int cash = store->cashCount();
    window->OnClickClaimButton();
    EXPECT_TRUE(store->isBomberUnlocked);
    host.RunUntil([] { return !CollectRewardsWindowCtrl::instance; }, 600);
    EXPECT_EQ(store->cashCount(), cash + 20);
    EXPECT_EQ(store->GetDailyRewardCycle(), 1);  // all of cycle 0 collected

    // A day later, cycle 1's first day: 200 coins become 400; the record keeps its 200.
    engine::WallClock::AdvanceSeconds(86400);
    window->Close();
    host.RunFor(1);
    window = OpenDaily();
    EXPECT_EQ(window->cycle, 1);
    ASSERT_EQ(window->dailyRewardReadyForCollect, 3101);
    EXPECT_EQ(window->TodaysAndTomorrowsRewardPanelResourceItem->data.count, 400);
    const int coins = store->coinCount();
    window->OnClickClaimButton();
    host.RunUntil([] { return !CollectRewardsWindowCtrl::instance; }, 600);
    EXPECT_EQ(store->coinCount(), coins + 400);
    EXPECT_EQ(items->GetDailyRewardItem(3101)->rewards.Get(148, 0), 200);
}

TEST_F(CrateDailyTest, TheHostsPanelsFollowTheStoreWhileAWindowIsOpen) {
    Ui().ShowDailyRewardsWindow();
    host.Frame();
    auto count = [](const engine::Ref<engine::GameObject>& panel) {
        return panel->FindChild("Count")->GetComponent<engine::Text>()->text();
    };
    EXPECT_EQ(count(Host().CoinResourcePanel), std::to_string(store->coinCount()));
    store->SetCoinCount(store->coinCount() + 123);
    store->SetCashCount(7);
    store->SetFuelCount(store->fuelCount() + 2);
    host.Frame();
    EXPECT_EQ(count(Host().CoinResourcePanel), std::to_string(store->coinCount()));
    EXPECT_EQ(count(Host().CashResourcePanel), "7");
    EXPECT_EQ(count(Host().FuelResourcePanel), std::to_string(store->fuelCount()));
}

// The centre of a scene object on the screen, as a script line's "X Y".
std::string At(engine::GameObject& object) {
    engine::Vector3 corners[4];
    engine::RectTransform::Ensure(object).GetWorldCorners(corners);
    const engine::Vector2 point = engine::RectTransformUtility::WorldToScreenPoint(
        nullptr, {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2, 0});
    std::ostringstream text;
    text << point.x << ' ' << point.y;
    return text.str();
}

// Day 6's gift is a silver crate: a script taps the claim button, waits for the collection to open the
// crate, taps the crate and one reward, and the preference store then holds the day as collected and
// the crate's coins.
TEST_F(CrateDailyTest, AScriptClaimsTheDaysCrateAndOpensIt) {
    CollectDays(5, 86400);
    const int coins = store->coinCount();
    DailyRewardsWindowCtrl* window = OpenDaily();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->dailyRewardReadyForCollect, 3106);
    engine::InputScript claim;
    std::string error;
    ASSERT_TRUE(
        engine::InputScript::Parse("1 tap " + At(window->ClaimButton->gameObject()) + "\n", claim, error))
        << error;
    EXPECT_EQ(host.RunScript(claim, 2), 0);
    ASSERT_TRUE(host.RunUntil([] { return CrateOpenWindowCtrl::instance.get() != nullptr; }, 600));
    CrateOpenWindowCtrl* crate = CrateOpenWindowCtrl::instance.get();
    EXPECT_EQ(crate->_options->crateId, 292);
    ASSERT_TRUE(host.RunUntil([] { return !CollectRewardsWindowCtrl::instance; }, 600));
    host.RunFor(0.5f);
    engine::InputScript open;
    ASSERT_TRUE(
        engine::InputScript::Parse("1 tap " + At(crate->CrateButton->gameObject()) + "\n", open, error));
    EXPECT_EQ(host.RunScript(open, 2), 0);
    ASSERT_TRUE(
        host.RunUntil([&] { return !crate->rewards().empty() && crate->rewards().back()->opened; }, 600));
    const std::map<int, int> laid = Laid(*crate);
    engine::InputScript collect;
    ASSERT_TRUE(
        engine::InputScript::Parse("1 tap " + At(crate->rewards()[0]->gameObject()) + "\n", collect, error));
    EXPECT_EQ(host.RunScript(collect, 2), 0);
    EXPECT_TRUE(crate->rewards()[0]->collected);
    host.RunFor(4);
    EXPECT_FALSE(CrateOpenWindowCtrl::instance);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("daily_reward_3106", 0), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("coin_count", 0), coins + laid.at(148));
    EXPECT_EQ(store->coinCount(), coins + laid.at(148));
}

}  // namespace
}  // namespace windows_test
