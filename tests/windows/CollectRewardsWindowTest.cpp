// The collect-rewards window: icons per reward, every reward credited once by its id (also when the
// collection is skipped), the gift crates, the rank-up hand-over, the timing without rewards, and two
// collections side by side.

#include <memory>
#include <string>

#include "WindowsTestSupport.hpp"
#include "windows/CollectItemCtrl.hpp"
#include "windows/CollectRewardsWindowCtrl.hpp"
#include "windows/CrateOpenWindowCtrl.hpp"

namespace windows_test {
namespace {

TEST(CollectRewardsIconsTest, ThreeOfAKindPerIconAtMostFifty) {
    struct Row {
        int count, icons;
    };
    for (const Row r : {Row{-4, 0}, Row{0, 0}, Row{1, 1}, Row{2, 1}, Row{3, 1}, Row{4, 2}, Row{149, 50},
                        Row{150, 50}, Row{1000, 50}})
        EXPECT_EQ(CollectRewardsWindowCtrl::IconCount(r.count), r.icons) << "count " << r.count;
}

class CollectRewardsWindowTest : public WindowsTest {
protected:
    CollectRewardsWindowCtrl* Collect(const Data::IntMap& rewards, const Data::IntMap& gifts, bool rank) {
        return dynamic_cast<CollectRewardsWindowCtrl*>(Ui().ShowCollectRewardsWindow(rewards, gifts, rank));
    }
    int Icons(const CollectRewardsWindowCtrl& window) {
        int n = 0;
        for (engine::GameObject* child : window.gameObject().children())
            if (!child->isPendingDestroy() && child->GetComponent<CollectItemCtrl>()) ++n;
        return n;
    }
    static Data::IntMap Map(std::initializer_list<std::pair<int, int>> entries) {
        Data::IntMap map;
        for (const auto& [key, value] : entries)
            map.Add(key, value);
        return map;
    }
};

TEST_F(CollectRewardsWindowTest, EveryRewardIsCreditedOnceByItsId) {
    const int coins = store->coinCount(), cash = store->cashCount(), fuel = store->fuelCount();
    const int xp = store->xp(), tokens = store->GetQuestStreakTokenCount();
    const int shields = store->GetBoosterCount(107);
    // 999 is no resource: it flies as an icon and is not credited.
    const Data::IntMap rewards =
        Map({{148, 25}, {272, 3}, {257, 2}, {155, 10}, {107, 2}, {719, 4}, {545, 0}, {999, 6}});
    const engine::Ref<CollectRewardsWindowCtrl> window(Collect(rewards, {}, false));
    ASSERT_TRUE(window);
    EXPECT_EQ(CollectRewardsWindowCtrl::instance.get(), window.get());
    EXPECT_FALSE(store->isBomberUnlocked);

    host.RunFor(0.25f);
    EXPECT_GT(Icons(*window), 0);
    EXPECT_FALSE(window->credited());
    EXPECT_EQ(store->coinCount(), coins);  // nothing before the icons have gone out
    host.RunUntil([&] { return window->credited(); }, 600);
    EXPECT_EQ(store->coinCount(), coins + 25);
    EXPECT_EQ(store->cashCount(), cash + 3);
    EXPECT_EQ(store->fuelCount(), fuel + 2);
    EXPECT_EQ(store->xp(), xp + 10);
    EXPECT_EQ(store->GetBoosterCount(107), shields + 2);
    EXPECT_EQ(store->GetQuestStreakTokenCount(), tokens + 4);
    EXPECT_TRUE(store->isBomberUnlocked);  // whatever its count

    // Skipping after the crediting credits nothing more, and the window then goes.
    window->OnClickSkip();
    host.RunFor(2);
    EXPECT_FALSE(window);
    EXPECT_EQ(CollectRewardsWindowCtrl::instance.get(), nullptr);
    EXPECT_EQ(store->coinCount(), coins + 25);
    EXPECT_EQ(store->xp(), xp + 10);
}

TEST_F(CollectRewardsWindowTest, SkipDuringTheIconsCreditsAtOnceAndOnlyOnce) {
    const int coins = store->coinCount();
    const engine::Ref<CollectRewardsWindowCtrl> window(Collect(Map({{148, 300}}), {}, false));
    ASSERT_TRUE(window);
    host.RunFor(0.3f);
    window->StopImmediate();
    EXPECT_EQ(store->coinCount(), coins + 300);
    window->StopImmediate();
    host.RunFor(3);
    EXPECT_EQ(store->coinCount(), coins + 300);
    EXPECT_TRUE(Open(window.get()));  // stopping keeps the window; the skip control closes it
}

TEST_F(CollectRewardsWindowTest, IconsGoOutFiftyAtMostAndFlyToTheirPanels) {
    const engine::Ref<CollectRewardsWindowCtrl> window(Collect(Map({{148, 1000}, {257, 4}}), {}, false));
    ASSERT_TRUE(window);
    int most = 0;
    for (int i = 0; i < 90 && window; ++i) {
        host.Frame();
        if (window) most = std::max(most, Icons(*window));
    }
    EXPECT_GT(most, 40);
    EXPECT_LE(most, 52);
    host.RunFor(3);
    EXPECT_FALSE(window);
}

TEST_F(CollectRewardsWindowTest, WithoutRewardsTheGiftCratesOpenAfterFourTenths) {
    const engine::Ref<CollectRewardsWindowCtrl> window(
        Collect({}, Map({{292, 2}, {148, 5}, {291, 0}}), true));
    ASSERT_TRUE(window);
    host.RunFor(0.35f);
    EXPECT_EQ(Host().LatestWindow(UIController::CrateOpenWindow), nullptr);
    EXPECT_FALSE(window->credited());
    host.RunFor(0.1f);
    EXPECT_TRUE(window->credited());
    ClosableWindowCtrl* crate = Host().LatestWindow(UIController::CrateOpenWindow);
    ASSERT_NE(crate, nullptr);
    auto record = std::dynamic_pointer_cast<CrateOpenWindowOptions>(crate->options);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->crateId, 292);
    EXPECT_EQ(record->count, 1);  // two crates: the first is shown, one is left
    // Only that one: the coins among the gifts and the empty crate open nothing.
    int crates = 0;
    for (engine::GameObject* child : Host().PopupOverlay->children())
        if (child->GetComponent<CrateOpenWindowCtrl>() && !child->isPendingDestroy()) ++crates;
    EXPECT_EQ(crates, 1);
}

TEST_F(CollectRewardsWindowTest, RankUpWaitsForTheFlagOrTheResultWindowsCall) {
    // Enough experience for the next rank.
    const int next = store->currentRank() + 1;
    int needed = 0;
    while (items->GetPlayerRankFromXP(store->xp() + needed) < next && needed < 1000000)
        needed += 50;
    ASSERT_LT(needed, 1000000);
    struct Row {
        bool flag, calledLater;
        bool rankWindow;
    };
    for (const Row r : {Row{false, false, false}, Row{true, false, true}, Row{false, true, true}}) {
        scene->rankChanged = false;
        const engine::Ref<CollectRewardsWindowCtrl> window(Collect(Map({{155, needed}}), {}, r.flag));
        ASSERT_TRUE(window);
        if (r.calledLater) window->ShowNewRankWindow();
        const ClosableWindowCtrl* before = Host().LatestWindow(UIController::NewRankWindow);
        host.RunUntil([&] { return window->credited(); }, 600);
        const ClosableWindowCtrl* after = Host().LatestWindow(UIController::NewRankWindow);
        EXPECT_EQ(after != nullptr && after != before, r.rankWindow) << r.flag << r.calledLater;
        // Without the flag the risen rank waits in rankChanged for a later check.
        EXPECT_EQ(scene->rankChanged, !r.rankWindow) << r.flag << r.calledLater;
        needed = 0;
        const int again = store->currentRank() + 1;
        while (items->GetPlayerRankFromXP(store->xp() + needed) < again && needed < 1000000)
            needed += 50;
        host.RunFor(2);
    }
}

TEST_F(CollectRewardsWindowTest, TheBattlesPendingRewardsReachTheStoreThroughTwoWindows) {
    const int coins = store->coinCount();
    scene->AddToEarnedRewards(Map({{148, 40}}));
    scene->CheckAndUpdateEarnedRewards(false);
    EXPECT_FALSE(scene->earnedRewards.has_value());  // handed over, not kept back
    const engine::Ref<CollectRewardsWindowCtrl> first(CollectRewardsWindowCtrl::instance.get());
    ASSERT_TRUE(first);
    host.RunFor(0.1f);
    // A second collection while the first still animates opens a window of its own.
    scene->AddToEarnedRewards(Map({{148, 2}}));
    scene->CheckAndUpdateEarnedRewards(false);
    const engine::Ref<CollectRewardsWindowCtrl> second(CollectRewardsWindowCtrl::instance.get());
    ASSERT_TRUE(second);
    EXPECT_NE(first.get(), second.get());
    host.RunFor(4);
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
    EXPECT_EQ(store->coinCount(), coins + 42);
}

}  // namespace
}  // namespace windows_test
