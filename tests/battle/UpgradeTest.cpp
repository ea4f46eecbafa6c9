// The purchases the troops and boosters screen makes through the orchestrator (unit, truck and booster
// upgrades, hiring) and the quest streak's daily reset, over the shipped catalogue.
#include <gtest/gtest.h>

#include <string>

#include "LaneHarness.hpp"
#include "data/LevelRecords.hpp"
#include "data/SceneItemData.hpp"

namespace battle_test {
namespace {

constexpr int kRifleman = 56;
constexpr int kUpgradesTutorial = 695;

// Starts every test with a million coins and a million cash, so a refused purchase comes from a
// level limit unless the test has emptied the wallets itself.
class UpgradeTest : public LaneHarness {
protected:
    void SetUp() override {
        LaneHarness::SetUp();
        // Runs after the base set-up, so nothing the harness does there can overwrite these
        // balances.
        Rich();
    }
    void Rich() {
        store->SetCoinCount(1000000);
        store->SetCashCount(1000000);
    }
    // Reads the wallet a cost type names: 148 is coins, 272 is cash. A catalogue price in another
    // resource fails the test here instead of passing as an unchanged balance of 0.
    int Balance(int costType) const {
        switch (costType) {
            case 148:
                return store->coinCount();
            case 272:
                return store->cashCount();
            default:
                ADD_FAILURE() << "a price in resource " << costType;
                return 0;
        }
    }
    // Rows are numbered from 1, so the row count is also the top level.
    int Levels() const { return static_cast<int>(items->GetUnitLevels().size()); }
};

TEST_F(UpgradeTest, AUnitIsChargedTheNextLevelsCostAndGetsItsRewardsUntilTheTop) {
    // With a single row, level 1 would already be the top and the two halves of this test would
    // meet.
    ASSERT_GE(Levels(), 2);
    const auto first = items->GetUnitLevelItem(1);
    // The balance is taken in the currency of the row about to be bought, and before the call, so
    // the difference below is exactly one price.
    const int before = Balance(first->cost.costType);
    EXPECT_TRUE(scene->UpgradeItem(kRifleman));
    EXPECT_EQ(store->GetItemLevel(kRifleman), 1);
    EXPECT_EQ(Balance(first->cost.costType), before - first->cost.cost);
    // The empty braces stand where the gifts map is printed: an upgrade pays rewards and no gifts.
    EXPECT_TRUE(Has("ui.ShowCollectRewardsWindow " + Entries(first->rewards) + " {} 1"));
    EXPECT_TRUE(Has("analytics.Track units_upgrade"));

    // At the top there is no next row to name a currency, so both wallets are compared.
    store->SetItemLevel(kRifleman, Levels());
    const int coins = store->coinCount(), cash = store->cashCount();
    EXPECT_FALSE(scene->UpgradeItem(kRifleman)) << "already at the top";
    EXPECT_EQ(store->GetItemLevel(kRifleman), Levels());
    EXPECT_EQ(store->coinCount(), coins);
    EXPECT_EQ(store->cashCount(), cash);
}

TEST_F(UpgradeTest, ATrucksPriceComesFromTheTruckTableInTheRecordsResource) {
    constexpr int kTruck = 4;
    ASSERT_GE(Levels(), 3);
    // The truck starts from level 2, so the row being bought is level 3. The truck table asks 300
    // for it, while the mini window charges the common unit table's price.
    const auto third = items->GetUnitLevelItem(3);
    for (const bool truckPrices : {true, false}) {
        SCOPED_TRACE(truckPrices ? "troops window in truck mode" : "mini window");
        // Set again in each pass, because the first purchase raises the truck to level 3 and the
        // second would otherwise buy level 4.
        store->SetItemLevel(kTruck, 2);
        const int before = Balance(third->cost.costType);
        EXPECT_TRUE(scene->UpgradeItem(kTruck, truckPrices));
        EXPECT_EQ(before - Balance(third->cost.costType), truckPrices ? 300 : third->cost.cost);
    }
}

TEST_F(UpgradeTest, AFailedUnitUpgradeMarksTheUpgradesTutorialAFailedBoosterUpgradeMarksNothing) {
    store->SetCoinCount(0);
    store->SetCashCount(0);
    ASSERT_FALSE(store->IsTutorialPlayed(kUpgradesTutorial));
    // The booster goes first, while the tutorial is still unmarked. In the other order the unit's
    // failure would set the mark and this check could prove nothing.
    EXPECT_FALSE(scene->UpgradeBooster(106));
    EXPECT_FALSE(store->IsTutorialPlayed(kUpgradesTutorial));
    EXPECT_FALSE(scene->UpgradeItem(kRifleman));
    EXPECT_EQ(store->GetItemLevel(kRifleman), 0);
    EXPECT_TRUE(store->IsTutorialPlayed(kUpgradesTutorial));
    ASSERT_FALSE(ui->messages.empty());
    const int costType = items->GetUnitLevelItem(1)->cost.costType;
    // The last message is compared, since the booster's refusal may have left one of its own
    // before it.
    EXPECT_EQ(ui->messages.back().first, costType == 148 ? "Not enough Coins!" : "Not enough Cash!");
}

TEST_F(UpgradeTest, ABoosterIsChargedItsOwnTablesNextLevelUpToTen) {
    struct Case {
        int id;
        // A pointer to the catalogue's lookup method, so one loop can check three boosters that
        // are priced from three different tables.
        std::shared_ptr<Data::BoosterLevelItemData> (Items::*table)(int) const;
    };
    const Case cases[] = {{106, &Items::GetBooster2xProductionLevelItem},
                          {107, &Items::GetBoosterShieldLevelItem},
                          {108, &Items::GetBooster2XAttackLevelItem}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // From level 4 the next row is 5, which is the one looked up for the expected price.
        store->SetBoosterLevel(c.id, 4);
        const auto fifth = ((*items).*c.table)(5);
        ASSERT_TRUE(fifth);
        const int before = Balance(fifth->cost.costType);
        EXPECT_TRUE(scene->UpgradeBooster(c.id));
        EXPECT_EQ(store->GetBoosterLevel(c.id), 5);
        EXPECT_EQ(before - Balance(fifth->cost.costType), fifth->cost.cost);
        EXPECT_TRUE(Has("analytics.Track " + items->GetBoosterPackItem(c.id)->name + "_upgrade"));

        store->SetBoosterLevel(c.id, 10);
        const int coins = store->coinCount(), cash = store->cashCount();
        EXPECT_FALSE(scene->UpgradeBooster(c.id));
        EXPECT_EQ(store->GetBoosterLevel(c.id), 10);
        EXPECT_EQ(store->coinCount(), coins);
        EXPECT_EQ(store->cashCount(), cash);
    }
    EXPECT_FALSE(scene->UpgradeBooster(658)) << "the reinforcement has no levels";
}

TEST_F(UpgradeTest, HiringPaysRecordsTheTroopAndOpensItsRewardsOnlyWhenItHasAny) {
    Data::SceneItemData* troop = nullptr;
    // Takes the first unit in the catalogue that has a hire cost, so the test names no particular
    // troop. The record is edited in place below, which works because the orchestrator reads the
    // same object.
    for (const int id : items->GetAllUnitsList())
        if (const auto record = items->GetSceneItemById(id); record && record->hireCost) {
            troop = record.get();
            break;
        }
    ASSERT_NE(troop, nullptr);
    for (const bool withRewards : {true, false}) {
        SCOPED_TRACE(withRewards ? "with rewards" : "without rewards");
        // Undoes the hiring of the previous pass, so the second pass is a real purchase again.
        store->HireTroop(troop->itemId, false);
        troop->hireRewards.Clear();
        if (withRewards) troop->hireRewards.Set(155, 40);
        // Without this the window opened in the first pass would be counted in the second, which
        // expects none.
        journal.clear();
        const int before = Balance(troop->hireCost->costType);
        EXPECT_TRUE(scene->HireTroop(troop->itemId));
        EXPECT_TRUE(store->IsTroopHired(troop->itemId));
        EXPECT_EQ(before - Balance(troop->hireCost->costType), troop->hireCost->cost);
        EXPECT_EQ(Lines("ui.ShowCollectRewardsWindow").size(), withRewards ? 1u : 0u);
    }
    store->SetCoinCount(0);
    store->SetCashCount(0);
    store->HireTroop(troop->itemId, false);
    EXPECT_FALSE(scene->HireTroop(troop->itemId));
    EXPECT_FALSE(store->IsTroopHired(troop->itemId));
}

TEST_F(UpgradeTest, TheDailyQuestResetClearsTheStreakTokensAndEveryStepsFlag) {
    // The streak has steps 1 to 3. The flag streak_4 is set as well, to show that the reset
    // follows the list of steps and not every key with that prefix.
    scene->questStreaks.resize(3);
    for (int i = 0; i < 3; ++i) {
        scene->questStreaks[static_cast<std::size_t>(i)].id = i + 1;
        store->SetData("streak_" + std::to_string(i + 1), true);
    }
    store->SetData("streak_4", true);
    store->SetQuestStreakTokenCount(7);
    store->ResetAllDailyQuests();
    EXPECT_EQ(store->GetQuestStreakTokenCount(), 0);
    // The fallback is true, so a flag that was merely missing would fail here: the reset has to
    // leave a stored false.
    for (int id : {1, 2, 3})
        EXPECT_FALSE(store->GetDataBool("streak_" + std::to_string(id), true)) << id;
    EXPECT_TRUE(store->GetDataBool("streak_4", false)) << "not a step of this streak";
}

}  // namespace
}  // namespace battle_test
