// The quest window over the shipped quests: which quests each page lists (unlock missions, one per goal,
// claimed achievements gone), a row's buttons by progress, a quest paying once, the go buttons, and the
// streak track (steps claimed once until the reset, tokens kept, the countdown).

#include "WindowsTestSupport.hpp"
#include "engine/time/WallClock.hpp"
#include "ui/widgets/CountDownTimerCtrl.hpp"
#include "ui/widgets/DataListComponentCtrl.hpp"
#include "ui/widgets/ResourceItemCtrl.hpp"
#include "ui/widgets/TabComponentCtrl.hpp"
#include "windows/CollectRewardsWindowCtrl.hpp"
#include "windows/DailyRewardsWindowCtrl.hpp"
#include "windows/QuestWindowCtrl.hpp"

namespace windows_test {
namespace {

class QuestWindowTest : public WindowsTest {
protected:
    void SetUp() override {
        WindowsTest::SetUp();
        // With the clock standing still, "seconds since login" and the time left come out as exact
        // numbers, however long a test takes.
        engine::WallClock::SetFixed(*engine::DateTime::Parse("2026-03-02 10:00:00"));
        // The streak track takes its steps from the scene, so they are set before any test opens
        // the window.
        scene->questStreaks = QuestWindowCtrl::DefaultQuestStreaks();
    }
    void TearDown() override {
        // The fixed clock is shared by the whole program and would otherwise stay in force for the
        // tests that follow.
        engine::WallClock::UseSystemClock();
        WindowsTest::TearDown();
    }
    QuestWindowCtrl* OpenQuests() {
        Ui().ShowQuestWindow();
        host.Frame();
        return QuestWindowCtrl::instance.get();
    }
    // Looks the row up by quest id. The result is null when the page does not list that quest, for
    // instance one that is still locked.
    static QuestItemCtrl* Row(QuestWindowCtrl& window, int questId) {
        return dynamic_cast<QuestItemCtrl*>(window.DataList->GetItem(questId));
    }
    // Which of go, claim and finished a row shows.
    static std::string Buttons(const QuestItemCtrl& row) {
        // "go " and "claim " end in a space and "finished" does not, so the expected texts must
        // keep the space. A row showing two at once would read "go claim ".
        return std::string(row.GoButton->activeSelf() ? "go " : "") +
               (row.ClaimButton->activeSelf() ? "claim " : "") +
               (row.FinishedPanel->activeSelf() ? "finished" : "");
    }
    // Sets the progress to exactly the goal value. A window that is already open is refreshed by
    // the caller before its row is read.
    void Reach(int questId) {
        store->SetQuestValue(questId, items->GetQuestItem(questId)->linkedQuestGoalValue);
    }
    // The reward reaches the balances while the collect window runs, so coins, fuel and tokens are
    // compared only after this. The limit of 900 keeps a window that never closes from hanging the
    // test.
    void FinishCollections() {
        host.RunUntil([] { return !CollectRewardsWindowCtrl::instance; }, 900);
    }
};

TEST_F(QuestWindowTest, TheDailyPageListsOneUnlockedQuestPerGoal) {
    struct Case {
        int wins;
        std::vector<int> listed;
    };
    // Goals in first-seen order: login 3001, win missions 3002 (3008 from 20 wins), destroy enemies 3003
    // (3009 from 30), daily reward 3004, upgrades 3005, slot 3006, booster with cash 3007.
    for (const Case& c :
         {Case{0, {3001, 3002}}, Case{1, {3001, 3002, 3004}}, Case{2, {3001, 3002, 3003, 3004}},
          Case{20, {3001, 3008, 3003, 3004, 3005, 3006, 3007}},
          Case{30, {3001, 3008, 3009, 3004, 3005, 3006, 3007}}}) {
        // The list is ordered by goal and not by id: at 20 wins 3008 takes the second place from
        // 3002, ahead of 3003. At 30 wins 3009 replaces 3003 in the same way.
        store->SetWins(Data::LocationType::LOCATION_1, c.wins);
        EXPECT_EQ(QuestWindowCtrl::DailyQuestIds(), c.listed) << c.wins << " wins";
    }
    // Progress does not unlock a quest.
    store->SetWins(Data::LocationType::LOCATION_1, 1);
    // Quest 3003 needs two wins to unlock, so with one win it stays off the list even with
    // progress recorded.
    store->SetQuestValue(3003, 5);
    EXPECT_EQ(QuestWindowCtrl::DailyQuestIds(), (std::vector<int>{3001, 3002, 3004}));
}

TEST_F(QuestWindowTest, AQuestPaysOnceAndOnlyAtItsTarget) {
    QuestWindowCtrl* window = OpenQuests();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->listed(), QuestWindowCtrl::DailyQuestIds());
    QuestItemCtrl* row = Row(*window, 3002);  // "Win 3 missions"
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(Buttons(*row), "go ");
    EXPECT_EQ(row->ProgressText->text(), "0/3");
    // Balances are compared as differences, so the test does not depend on what a new player
    // starts with.
    const int coins = store->coinCount(), tokens = store->GetQuestStreakTokenCount();
    // The handler is called directly because the claim button is hidden at this point; the handler
    // has to check the target itself.
    row->OnClickClaimButton();  // short of the target: nothing
    EXPECT_FALSE(CollectRewardsWindowCtrl::instance);

    Reach(3002);
    // The same row pointer is used before and after, so the test relies on the list keeping the
    // row of a quest that stays listed.
    window->Refresh();
    EXPECT_EQ(Buttons(*row), "claim ");
    row->OnClickClaimButton();
    EXPECT_TRUE(CollectRewardsWindowCtrl::instance);
    FinishCollections();
    EXPECT_EQ(store->coinCount(), coins + 150);
    EXPECT_EQ(store->GetQuestStreakTokenCount(), tokens + 2);
    // The claimed daily quest stays, finished; a second claim pays nothing.
    EXPECT_EQ(Buttons(*row), "finished");
    row->OnClickClaimButton();
    EXPECT_FALSE(CollectRewardsWindowCtrl::instance);
    FinishCollections();
    EXPECT_EQ(store->coinCount(), coins + 150);
}

TEST_F(QuestWindowTest, AClaimedAchievementLeavesItsPage) {
    QuestWindowCtrl* window = OpenQuests();
    ASSERT_NE(window, nullptr);
    window->TabComponent->SelectTab(1);
    EXPECT_EQ(window->_questType, Data::QuestType::ACHIEVEMENT);
    // The streak track belongs to the daily page only; it returns with tab 0 below.
    EXPECT_FALSE(window->QuestStreak->gameObject().activeSelf());
    const std::vector<int> before = window->listed();
    ASSERT_EQ(before, QuestWindowCtrl::AchievementQuestIds());
    // At least two entries are needed for the order check below to compare anything.
    ASSERT_GE(before.size(), 2u);
    ASSERT_TRUE(std::find(before.begin(), before.end(), 3021) != before.end());
    // Ordered by goal.
    for (std::size_t i = 1; i < before.size(); ++i)
        EXPECT_LE(items->GetQuestItem(before[i - 1])->linkedQuestGoalId,
                  items->GetQuestItem(before[i])->linkedQuestGoalId);
    Reach(3021);
    window->Refresh();
    Row(*window, 3021)->OnClickClaimButton();
    // There is no Refresh() after the claim: claiming must itself take the row off the page. One
    // entry fewer means that nothing else left or moved in.
    const std::vector<int> after = window->listed();
    EXPECT_TRUE(std::find(after.begin(), after.end(), 3021) == after.end());
    EXPECT_EQ(after.size(), before.size() - 1);
    window->TabComponent->SelectTab(0);
    EXPECT_TRUE(window->QuestStreak->gameObject().activeSelf());
    EXPECT_EQ(window->listed(), QuestWindowCtrl::DailyQuestIds());
}

TEST_F(QuestWindowTest, GoButtonsLeadToTheGoalOrNowhere) {
    // Quest 3004 unlocks with the first win; without it there would be no row to press.
    store->SetWins(Data::LocationType::LOCATION_1, 1);
    QuestWindowCtrl* window = OpenQuests();
    ASSERT_NE(window, nullptr);
    Row(*window, 3001)->OnClickGoButton();  // log in: nowhere to go
    EXPECT_TRUE(Open(window));
    Row(*window, 3004)->OnClickGoButton();  // collect a daily reward
    // Checked before the next frame, so the go button closes the quest window within the call
    // itself. The daily rewards window is looked for one frame later.
    EXPECT_FALSE(Open(window));
    host.Frame();
    EXPECT_TRUE(Open(DailyRewardsWindowCtrl::instance.get()));
}

TEST_F(QuestWindowTest, AStreakStepPaysOnceUntilTheResetAndKeepsTheTokens) {
    // Five tokens lie between the second step (4) and the third (7), so the track has both ready
    // and unready steps.
    store->SetQuestStreakTokenCount(5);
    QuestWindowCtrl* window = OpenQuests();
    ASSERT_NE(window, nullptr);
    QuestStreakCtrl& streak = *window->QuestStreak;
    EXPECT_EQ(streak.RequiredTokenTexts[2]->text(), "7");
    EXPECT_EQ(streak.ResourceItems[0]->data.count, 100);
    // Steps of 2 and 4 tokens are ready; 7 and 10 are not.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(streak.NotificationPanels[i]->activeSelf(), i < 2) << i;

    const int fuel = store->fuelCount();
    streak.OnClickStreakItem(1);
    EXPECT_TRUE(streak.IsQuestStreakClaimed(1));
    // Steps are indexed from 0 but their stored keys count from 1, so index 1 is kept under
    // "streak_2".
    EXPECT_TRUE(store->GetDataBool("streak_2", false));
    EXPECT_TRUE(streak.Ticks[1]->activeSelf());
    EXPECT_FALSE(streak.NotificationPanels[1]->activeSelf());
    FinishCollections();
    EXPECT_EQ(store->fuelCount(), fuel + 4);
    // Tokens are a threshold and not a price: claiming a step of 4 leaves all 5.
    EXPECT_EQ(store->GetQuestStreakTokenCount(), 5);
    streak.OnClickStreakItem(1);
    streak.OnClickStreakItem(2);  // 7 tokens asked, 5 held
    EXPECT_FALSE(CollectRewardsWindowCtrl::instance);
    EXPECT_FALSE(streak.IsQuestStreakClaimed(2));
    // An index past the last step is answered with false instead of being looked up.
    EXPECT_FALSE(streak.IsQuestStreakClaimed(9));
    streak.OnClickStreakItem(9);

    // New tokens redraw the track at once.
    store->SetQuestStreakTokenCount(7);
    // No Refresh() is called here. Holding exactly the 7 tokens asked for is enough.
    EXPECT_TRUE(streak.NotificationPanels[2]->activeSelf());

    // The daily reset frees the step again.
    store->ResetAllDailyQuests();
    EXPECT_EQ(store->GetQuestStreakTokenCount(), 0);
    // The reset took the tokens as well, so they are given back; otherwise step 1 would be free
    // but short of its 4 tokens.
    store->SetQuestStreakTokenCount(5);
    EXPECT_FALSE(streak.IsQuestStreakClaimed(1));
    EXPECT_TRUE(streak.NotificationPanels[1]->activeSelf());
}

TEST_F(QuestWindowTest, TheCountdownShowsTheTimeLeftUntilTheResetOnly) {
    struct Case {
        double sinceLogin;
        int left;
    };
    // The time left is 64800 minus the seconds since login, never below 0: 64800 - 100 = 64700 and
    // 64800 - 64799 = 1, while 70000 would give -5200 and is shown as 0.
    for (const Case& c : {Case{100, 64700}, Case{64799, 1}, Case{64800, 0}, Case{70000, 0}}) {
        store->SetLastLoginTimeStamp(engine::WallClock::Now().AddSeconds(-c.sinceLogin));
        EXPECT_EQ(QuestStreakCtrl::SecondsToReset(), c.left) << c.sinceLogin;
    }
    store->SetLastLoginTimeStamp(engine::WallClock::Now().AddSeconds(-70000));
    QuestWindowCtrl* window = OpenQuests();
    ASSERT_NE(window, nullptr);
    // With nothing left to count, the timer is not started at all.
    EXPECT_FALSE(window->QuestStreak->CountDownTimerUI->timerStarted());
    store->SetLastLoginTimeStamp(engine::WallClock::Now().AddSeconds(-100));
    window->Refresh();
    EXPECT_TRUE(window->QuestStreak->CountDownTimerUI->timerStarted());
    EXPECT_EQ(window->QuestStreak->CountDownTimerUI->SecondsLeft(), 64700);
}

}  // namespace
}  // namespace windows_test
