// The orchestrator's wallets and costs: the courage refill's ticks, paying each kind of cost, the fuel
// refill chain over the device clock, the earned-rewards queue, and the progress store's battle queries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LaneHarness.hpp"
#include "store/UtilsProgress.hpp"
#include "support/LogCapture.hpp"

namespace battle_test {
namespace {

class WalletTest : public LaneHarness {
protected:
    void SetUp() override {
        LaneHarness::SetUp();
        // These point at the catalogue's own records. Tests change rates, times and limits through
        // them, and the orchestrator sees the change at its next read.
        courage = items->GetResourceItem(151).get();
        fuel = items->GetResourceItem(257).get();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs with a
        // null record.
        ASSERT_TRUE(courage && fuel);
        // The handler reads the courage at the moment of the event, so a value that lasts only
        // until the clamp is recorded too.
        scene->OnChangeCouragePointsCountEvent.Add(
            [this] { courageSeen.push_back(scene->currentCouragePoints()); });
        // Counts events and not units: one refill can raise several, which the fuel tests spell
        // out.
        store->OnChangeFuelCountEvent.Add([this] { ++fuelEvents; });
    }

    Data::ResourceItemData* courage = nullptr;
    Data::ResourceItemData* fuel = nullptr;
    std::vector<int> courageSeen;
    int fuelEvents = 0;
};

// ---- The courage refill -----------------------------------------------------------------------------------

TEST_F(WalletTest, TheRefillTicksInTheNextFrameThenEveryProductionTime) {
    host->SetStep(0.125f);  // exact in binary: the ticks fall on known frames
    courage->productionRate = 3;
    courage->productionTime = 0.5f;
    scene->SetCurrentCouragePoints(0);
    // Setting the courage raises the event as well, so the list is emptied before the part under
    // test.
    courageSeen.clear();
    scene->StartRefillMoney();
    EXPECT_TRUE(courageSeen.empty()) << "a delay of 0 fires in the next frame's timer pass, not at once";
    // With steps of 1/8 s, frame 1 gives the first 3 points. Frames 2 and 3 reach 0.375 s and give
    // nothing, and frame 4 reaches 0.5 s and gives the next 3.
    host->Frame();
    EXPECT_EQ(scene->currentCouragePoints(), 3);
    host->Frames(2);
    EXPECT_EQ(scene->currentCouragePoints(), 3);
    host->Frame();
    EXPECT_EQ(scene->currentCouragePoints(), 6) << "then every 0.5 s from the start";
    // Two more seconds hold four ticks, at 1.0, 1.5, 2.0 and 2.5 s: 6 + 4 * 3 = 18.
    host->RunFor(2);
    EXPECT_EQ(scene->currentCouragePoints(), 18);

    scene->StopRefillMoney();
    host->RunFor(2);
    EXPECT_EQ(scene->currentCouragePoints(), 18);
}

TEST_F(WalletTest, ARefillTickRaisesThenClampsAndFiresTheEventForBoth) {
    struct Case {
        int before;
        bool production2x;
        std::vector<int> events;
    };
    courage->productionRate = 3;
    courage->max = 100;
    // The rate is 3 and the limit 100. From 12 the doubled tick adds 6, and the clamp has nothing
    // to change but still reports 18. From 99 the listeners see 102 before 100, and from -5 they
    // see -2 before 0. A listener must therefore cope with a value outside the range for a moment.
    for (const Case& c : {Case{12, true, {18, 18}}, Case{99, false, {102, 100}}, Case{-5, false, {-2, 0}}}) {
        SCOPED_TRACE("courage " + std::to_string(c.before));
        scene->SetCurrentCouragePoints(c.before);
        // Written in every pass, so the doubling of the first case does not carry over to the
        // others.
        scene->isProduction2XBoosterPackActive = c.production2x;
        courageSeen.clear();
        // The tick is called directly, without the timer, so exactly one raise and one clamp are
        // observed.
        scene->_RefillMoney();
        EXPECT_EQ(courageSeen, c.events);
    }
}

TEST_F(WalletTest, AProductionTimeThatIsNotPositiveGivesOneErrorAndNoRefill) {
    // A repeating timer cannot work with an interval of 0, so the refill has to be refused before
    // anything is scheduled.
    courage->productionTime = 0;
    test_support::LogCapture log;
    scene->StartRefillMoney();
    EXPECT_EQ(log.Errors(), 1);
    EXPECT_FALSE(scene->IsInvoking("_RefillMoney"));
}

// ---- Costs ------------------------------------------------------------------------------------------------

TEST_F(WalletTest, PayingEachKindOfCost) {
    struct Case {
        const char* what;
        int costType;
        int cost;
        bool paid;
        // Null means the case must show no message, whether it is paid or refused.
        const char* message;
    };
    // The wallets hold 10 courage, 4 rage, 40 coins, 20 cash and 20 fuel. Most kinds are tried at
    // a price they can meet and at one just above the balance. Being short of courage or rage is
    // refused silently; being short of coins, cash or fuel puts up a message. A type without a
    // wallet is refused silently too.
    const Case cases[] = {
        {"all the courage", 151, 10, true, nullptr},
        {"courage short by one", 151, 11, false, nullptr},
        {"rage", 152, 3, true, nullptr},
        {"rage short", 152, 5, false, nullptr},
        {"coins short", 148, 50, false, "Not enough Coins!"},
        {"coins", 148, 40, true, nullptr},
        {"cash short", 272, 21, false, "Not enough Cash!"},
        {"cash", 272, 20, true, nullptr},
        {"fuel short", 257, 21, false, "Not enough Fuel!"},
        {"fuel", 257, 1, true, nullptr},
        {"no cost", -1, -1, false, nullptr},
        {"another resource", 155, 1, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All wallets are filled again for each case, so no case depends on what an earlier one
        // spent.
        scene->SetCurrentCouragePoints(10);
        scene->SetCurrentRagePoints(4);
        scene->totalExpense = 0;
        store->SetCoinCount(40);
        store->SetCashCount(20);
        store->SetFuelCount(20);
        ui->messages.clear();

        EXPECT_EQ(scene->UseCost(c.costType, c.cost, "main_menu"), c.paid);
        const int expectedCourage = c.costType == 151 && c.paid ? 0 : 10;
        EXPECT_EQ(scene->currentCouragePoints(), expectedCourage);
        // The expense total follows courage alone: it is 10 after the paid courage case and stays
        // 0 when rage, coins, cash or fuel is spent.
        EXPECT_EQ(scene->totalExpense, 10 - expectedCourage);
        EXPECT_EQ(scene->currentRagePoints(), c.costType == 152 && c.paid ? 1 : 4);
        EXPECT_EQ(store->coinCount(), c.costType == 148 && c.paid ? 0 : 40);
        EXPECT_EQ(store->cashCount(), c.costType == 272 && c.paid ? 0 : 20);
        // The paid fuel case costs 1, so 19 remain; the other paid cases must leave the fuel at
        // 20.
        EXPECT_EQ(store->fuelCount(), c.costType == 257 && c.paid ? 19 : 20);
        if (c.message) {
            ASSERT_EQ(ui->messages.size(), 1u);
            EXPECT_EQ(ui->messages[0].first, c.message);
            EXPECT_FLOAT_EQ(ui->messages[0].second, 2.0f);
        } else {
            EXPECT_TRUE(ui->messages.empty());
        }
    }
}

TEST_F(WalletTest, AffordabilityCoversEveryKindButFuel) {
    scene->SetCurrentCouragePoints(10);
    scene->SetCurrentRagePoints(4);
    store->SetCoinCount(40);
    store->SetCashCount(20);
    store->SetFuelCount(20);
    struct Case {
        int costType;
        int cost;
        bool available;
    };
    // Each wallet is asked for exactly its balance and for one more, which pins the comparison as
    // "at least". Fuel answers false with 20 in stock and a price of 1, so this query cannot guard
    // a fuel payment.
    for (const Case& c : {Case{151, 10, true}, Case{151, 11, false}, Case{152, 4, true}, Case{152, 5, false},
                          Case{148, 40, true}, Case{148, 41, false}, Case{272, 20, true},
                          Case{272, 21, false}, Case{257, 1, false}, Case{-1, -1, false}}) {
        EXPECT_EQ(scene->IsCostAvailable(c.costType, c.cost), c.available) << c.costType << " " << c.cost;
    }
    EXPECT_TRUE(scene->UseCost(257, 1)) << "fuel is paid even though it is never reported affordable";
}

// ---- Fuel -------------------------------------------------------------------------------------------------

TEST_F(WalletTest, CheckFuelAddsTheUnitsProducedCarriesTheLeftoverAndWaitsForTheNext) {
    fuel->productionTime = 300;
    fuel->max = 5;
    store->SetFuelCount(2);
    // Puts 650 s on the production clock. At 300 s a unit that is two whole units with 50 s over,
    // so the count goes from 2 to 4, still below the limit of 5.
    store->StartFuelProduction(650);
    // Reset after the set-up above, because SetFuelCount raises the event too.
    fuelEvents = 0;

    scene->CheckFuel();
    EXPECT_EQ(store->fuelCount(), 4);
    EXPECT_EQ(store->GetFuelProductionTime(), 50) << "the leftover 50 s count toward the next unit";
    EXPECT_TRUE(scene->fuelRefilling);
    EXPECT_EQ(fuelEvents, 2) << "the count's own event, then the check's";

    // The next unit in 250 s of game time, paused time not counted.
    host->RunFor(100);
    // The pending timer runs on game time, while the units are worked out from the wall clock, so
    // the test has to move both. The 500 s spent paused must not bring the timer closer.
    scene->Pause(true);
    host->RunFor(500);
    scene->Pause(false);
    engine::WallClock::AdvanceSeconds(249);
    // 100 s before the pause and 149 s after it make 249 s of game time, one short of the 250 s
    // that are due.
    host->RunFor(149);
    EXPECT_EQ(store->fuelCount(), 4);
    // The wall clock has now moved 250 s, and with the 50 s carried over that is exactly one unit
    // of 300 s.
    engine::WallClock::AdvanceSeconds(1);
    // The extra 0.02 s carries the run past the due time, so rounding in the frame steps cannot
    // leave the timer one frame short.
    host->RunFor(1.02f);
    EXPECT_EQ(store->fuelCount(), 5);
    EXPECT_FALSE(scene->fuelRefilling) << "full: the chain ends";
}

TEST_F(WalletTest, FullFuelIsLeftAloneAndPayingFromFullStartsTheClockAtZero) {
    fuel->productionTime = 300;
    fuel->max = 5;
    store->SetFuelCount(5);
    fuelEvents = 0;
    scene->CheckFuel();
    // At the limit the check changes nothing and raises no event, not even its own.
    EXPECT_EQ(fuelEvents, 0);
    EXPECT_FALSE(scene->fuelRefilling);

    ASSERT_TRUE(scene->UseCost(257, 1));
    // Time spent at the limit earns nothing: the production clock starts with the payment that
    // takes the count below the limit.
    EXPECT_EQ(store->GetFuelProductionTime(), 0);
    EXPECT_TRUE(scene->fuelRefilling);
    EXPECT_EQ(fuelEvents, 3) << "the payment's, the check's, and the refill start's";

    // A second payment while the timer is pending starts no second chain.
    ASSERT_TRUE(scene->UseCost(257, 1));
    // Two payments leave 3 units. One period brings 4 with the chain still running, and the next
    // brings 5 and ends it.
    engine::WallClock::AdvanceSeconds(300);
    host->RunFor(300.02f);
    EXPECT_EQ(store->fuelCount(), 4);
    EXPECT_TRUE(scene->fuelRefilling);
    engine::WallClock::AdvanceSeconds(300);
    host->RunFor(300.02f);
    EXPECT_EQ(store->fuelCount(), 5);
    EXPECT_FALSE(scene->fuelRefilling);
}

TEST_F(WalletTest, AFuelProductionTimeBelowOneSecondGivesOneErrorAndNoTimer) {
    // The elapsed time is counted in periods of this length, so 0 has to be caught before any unit
    // is worked out or a timer started.
    fuel->productionTime = 0;
    store->SetFuelCount(1);
    test_support::LogCapture log;
    scene->CheckFuel();
    EXPECT_EQ(log.Errors(), 1);
    EXPECT_FALSE(scene->fuelRefilling);
    EXPECT_EQ(store->fuelCount(), 1);
}

// ---- Earned rewards ---------------------------------------------------------------------------------------

TEST_F(WalletTest, RewardsAndGiftsAddUpEntryByEntryIntoOneWindow) {
    Data::IntMap coins;
    coins.Add(148, 100);
    Data::IntMap cash;
    cash.Add(272, 5);
    scene->AddToEarnedRewards(coins);
    scene->AddToEarnedRewards(coins);
    scene->AddToEarnedGifts(cash);
    // A null map is accepted and adds nothing.
    scene->AddToEarnedRewards(nullptr);
    coins.Set(148, 1);  // the caller's map is not kept
    scene->CheckAndUpdateEarnedRewards(false);
    // The two rewards of 100 coins are summed to 200, the gifts stay in their own map, and the
    // final 0 is the false passed to the check.
    EXPECT_EQ(Lines("ui."), (Journal{"ui.ShowCollectRewardsWindow {148:200} {272:5} 0"}));
    EXPECT_FALSE(scene->earnedRewards.has_value());
    EXPECT_FALSE(scene->earnedGifts.has_value());
    scene->CheckAndUpdateEarnedRewards(false);
    EXPECT_EQ(Lines("ui.").size(), 1u) << "nothing pending, nothing shown";
}

TEST_F(WalletTest, GiftsAloneOpenTheWindowWithAnEmptyRewardMap) {
    Data::IntMap cash;
    cash.Add(272, 5);
    scene->AddToEarnedGifts(cash);
    scene->CheckAndUpdateEarnedRewards(true);
    // No rewards map was ever made here, so the window has to be given an empty one in its place.
    EXPECT_EQ(Lines("ui."), (Journal{"ui.ShowCollectRewardsWindow {} {272:5} 1"}));
}

TEST_F(WalletTest, RewardsStayPendingWhenNoWindowCanCreditThem) {
    Data::IntMap coins;
    coins.Add(148, 100);
    scene->AddToEarnedRewards(coins);
    // Makes the recording UI report that the window did not open. The window is what credits the
    // rewards, so clearing them at this point would lose them.
    ui->collectRewardsOpens = false;
    scene->CheckAndUpdateEarnedRewards(false);
    ASSERT_TRUE(scene->earnedRewards.has_value());
    EXPECT_EQ(scene->earnedRewards->Get(148, 0), 100);
    // The failed attempt must not leave an empty gifts map behind, which would count as something
    // pending.
    EXPECT_FALSE(scene->earnedGifts.has_value());

    ui->collectRewardsOpens = true;
    scene->CheckAndUpdateEarnedRewards(false);
    EXPECT_FALSE(scene->earnedRewards.has_value());
}

TEST_F(WalletTest, TheNewRankWindowOpensOnceWhenAskedAndNothingIsPending) {
    scene->rankChanged = true;
    // With false the new rank is not shown, and its flag has to survive until a later call asks
    // for it.
    scene->CheckAndUpdateEarnedRewards(false);
    EXPECT_TRUE(Lines("ui.").empty());
    EXPECT_TRUE(scene->rankChanged);
    scene->CheckAndUpdateEarnedRewards(true);
    // The second call finds the flag cleared, so the journal holds one window and not two.
    scene->CheckAndUpdateEarnedRewards(true);
    EXPECT_EQ(Lines("ui."), (Journal{"ui.ShowNewRankWindow " + std::to_string(store->currentRank())}));
    EXPECT_FALSE(scene->rankChanged);
}

TEST_F(WalletTest, ABattleStartDiscardsThePendingRewards) {
    Data::IntMap coins;
    coins.Add(148, 100);
    scene->AddToEarnedRewards(coins);
    scene->AddToEarnedGifts(coins);
    // Loading a mission starts a battle, which drops both queues without showing or crediting
    // them.
    Load(4);
    EXPECT_FALSE(scene->earnedRewards.has_value());
    EXPECT_FALSE(scene->earnedGifts.has_value());
}

// ---- The progress store's battle queries ------------------------------------------------------------------

TEST_F(WalletTest, TheProgressStoreAsksTheWalletsAndQuestsPayIntoTheQueue) {
    // The orchestrator installs these two hooks in the store, so the store can ask about battle
    // costs and pay quests without knowing the orchestrator.
    ASSERT_TRUE(store->battleCostCheck);
    scene->SetCurrentCouragePoints(30);
    EXPECT_TRUE(store->battleCostCheck(151, 30));
    EXPECT_FALSE(store->battleCostCheck(151, 31));

    ASSERT_TRUE(store->questRewardPayer);
    Data::IntMap reward;
    reward.Add(148, 50);
    // The payer queues the reward and opens the window in the same call, so no separate check is
    // needed after a quest.
    store->questRewardPayer(reward);
    EXPECT_EQ(Lines("ui."), (Journal{"ui.ShowCollectRewardsWindow {148:50} {} 1"}));

    // Destroys the orchestrator while the store lives on. A hook left in place would call into a
    // destroyed object. Nothing after this line may use the scene.
    host.reset();
    EXPECT_FALSE(store->battleCostCheck) << "cleared when the orchestrator goes";
    EXPECT_FALSE(store->questRewardPayer);
}

}  // namespace
}  // namespace battle_test
