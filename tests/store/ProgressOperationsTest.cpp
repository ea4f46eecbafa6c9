// The per-topic operations that need no clock: deck and troops, levels, booster stock, locations,
// quests, trucks and the grants of bought shop items.

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "StoreTestSupport.hpp"

using namespace store_test;
using engine::PlayerPrefs;

// These getters also write: the first read of an absent level stores the starting value. Callers
// that count or list keys must expect a read to add one.
TEST_F(StoreTest, NeverStoredLevelsAreStoredAtTheirFirstValue) {
    Load();
    struct Case {
        const char* key;
        std::function<int()> read;
        int first;
    };
    const std::vector<Case> cases = {
        {"item_level_57", [&] { return store->GetItemLevel(57); }, 0},
        {"boss_level_601", [&] { return store->GetBossLevel(601); }, 1},
        {"booster_level_106", [&] { return store->GetBoosterLevel(106); }, 0},
    };
    for (const auto& c : cases) {
        // Guards the meaning of the case. A key that loading already stores, such as
        // item_level_259, would make the later checks pass without the read having written
        // anything.
        ASSERT_FALSE(Has(c.key)) << c.key;
        EXPECT_EQ(c.read(), c.first) << c.key;
        EXPECT_EQ(Int(c.key), c.first) << c.key;
    }
    store->SetBossLevel(601, 4);
    EXPECT_EQ(store->GetBossLevel(601), 4);
}

// Follows the stock through its limits: the starting value, the cap on the current stock,
// overflow, and the floor at 0.
TEST_F(StoreTest, BoosterStockArithmetic) {
    Load();
    FakeOverlay overlay;
    CountingSaves saves;

    EXPECT_EQ(store->GetBoosterCount(106), 2) << "a never-stored stock reads as 2";
    store->AddBoosterCount(106, 3);
    // The addition starts from the 2 that an absent stock reads as, so 2 + 3 = 5 is stored.
    EXPECT_EQ(Int("booster_106"), 5);
    EXPECT_EQ(overlay.boosters, std::vector<int>{106});
    EXPECT_EQ(saves.saves, 1);

    // Written directly to the preferences to get a stock above the cap.
    PlayerPrefs::SetInt("booster_107", 2'000'000);
    store->AddBoosterCount(107, 3);
    // The cap is applied before the addition and not to the result: 2,000,000 counts as 999,999,
    // and adding 3 stores 1,000,002.
    EXPECT_EQ(Int("booster_107"), 3 + 999999) << "the current stock counts at most 999999";

    // Booster 108 starts at 2, so the plain sum would pass the largest int, and signed overflow is
    // undefined in C++.
    store->AddBoosterCount(108, INT_MAX);
    EXPECT_EQ(Int("booster_108"), INT_MAX) << "a huge addition saturates instead of wrapping around";

    store->AddBoosterCount(658, -10);
    // 2 - 10 would be -8, which is stored as 0.
    EXPECT_EQ(Int("booster_658"), 0) << "taking more than the stock leaves none, not a debt";

    store->SetBoosterCount(106, 0);
    // Using a booster with none left changes nothing; the stock must not become -1.
    store->UseBooster(106);
    EXPECT_EQ(Int("booster_106"), 0);
    store->SetBoosterCount(106, 2);
    store->UseBooster(106);
    EXPECT_EQ(store->GetBoosterCount(106), 1);

    store->SetBoosterLevel(107, 6);
    store->ResetAllBoosters();
    // 658 is listed separately since it does not follow the other numbers. Its level and that of
    // 106 were not set in this test, yet they too must be 0 after the reset.
    for (int booster : {106, 107, 108, 658}) {
        EXPECT_EQ(Int("booster_" + std::to_string(booster)), 0) << booster;
        EXPECT_EQ(Int("booster_level_" + std::to_string(booster)), 0) << booster;
    }
}

TEST_F(StoreTest, AddToDeckRefusesWhatCannotJoin) {
    Load();
    store->RemoveFromDeck(60);  // deck 56, 57 with three slots open
    struct Case {
        const char* what;
        int unit;
        bool joins;
    };
    // The order matters. Unit 250 takes the last open slot, and that alone is why 60 is refused
    // afterwards: it is unlocked, needs no hiring and was in the deck before.
    const std::vector<Case> cases = {
        {"locked (rank 2 needed)", 58, false},
        {"unlocked but not hired", 59, false},
        {"already in the deck", 56, false},
        {"unlocked, needs no hiring", 250, true},
        {"any unit once the deck is full", 60, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(store->AddToDeck(c.unit), c.joins) << c.what;
    EXPECT_EQ(store->GetDeck(), (std::vector<int>{56, 57, 250}));

    // False because 59 is not in the deck.
    EXPECT_FALSE(store->RemoveFromDeck(59));
    EXPECT_TRUE(store->RemoveFromDeck(57));
    EXPECT_EQ(Text("troops"), "56,250");
    // Hiring also puts 59 into the deck, which has room with 56 and 250 in three slots. It reads
    // back between them because the list order decides.
    store->HireTroop(59, true);
    EXPECT_TRUE(store->IsTroopHired(59));
    EXPECT_EQ(store->GetDeck(), (std::vector<int>{56, 59, 250})) << "hiring adds while a slot is free";
}

TEST_F(StoreTest, TheDeckReadsInListOrderWithinTheOpenSlots) {
    Load();
    {
        LogLines log;
        PlayerPrefs::SetString("troops", "57,x,57,999,56");
        // From "57,x,57,999,56" the x is no number, the second 57 is a repeat and 999 is not in
        // the units list. That leaves 56 and 57, in list order.
        EXPECT_EQ(store->GetDeck(), (std::vector<int>{56, 57}));
        EXPECT_GE(log.Count(engine::LogType::Error), 1) << "the bad piece is logged";
    }
    // An appended unit comes back in list order on the next read.
    EXPECT_TRUE(store->AddToDeck(60));
    // Adding writes the deck as it was read, plus the new unit, so the bad pieces are gone from
    // the stored text as well.
    EXPECT_EQ(Text("troops"), "56,57,60");
    PlayerPrefs::SetString("troops", "60,56");
    EXPECT_TRUE(store->AddToDeck(57));
    // "60,56" is read as 56, 60 and the new 57 goes to the end of the text. The order is corrected
    // on reading, so the stored text and GetDeck may differ in order.
    EXPECT_EQ(Text("troops"), "56,60,57");
    EXPECT_EQ(store->GetDeck(), (std::vector<int>{56, 57, 60}));

    // Fewer open slots cut the deck without rewriting it; more slots show the rest again.
    store->SelectTruck(261);  // no slot opens with this truck
    EXPECT_TRUE(store->GetDeck().empty());
    // GetDeck must not write the shortened deck back. If it did, choosing a truck with fewer slots
    // would cost the player the chosen units.
    EXPECT_EQ(Text("troops"), "56,60,57");
    store->SelectTruck(259);
    store->SetItemLevel(259, 2);  // opens the fourth slot
    store->SetSlotPurchasedByAds(1304);
    // Still four, not five: a level 2 truck and the purchase of 1304 open the same fourth slot.
    // The purchase also gives four slots with the truck at level 0.
    EXPECT_EQ(items->GetTroopSlotCount(), 4);
    EXPECT_TRUE(store->AddToDeck(250));
    EXPECT_EQ(store->GetDeck(), (std::vector<int>{56, 57, 60, 250}));
}

// Unit 68 is given a hire and a level just like 59, so the two differ in nothing but how the reset
// treats them.
TEST_F(StoreTest, ResettingTroopsUnhiresAndClearsLevelsButLeavesTheGasMask) {
    Load();
    store->HireTroop(59, true);
    store->HireTroop(68, true);
    store->SetItemLevel(59, 3);
    store->SetItemLevel(68, 2);
    store->ResetAllTroopsData();
    EXPECT_EQ(Int("troop_hired_59"), 0);
    EXPECT_EQ(Int("item_level_59"), 0);
    EXPECT_EQ(Int("troop_hired_68"), 1);
    EXPECT_EQ(Int("item_level_68"), 2);
    EXPECT_EQ(Text("troops"), "");
}

TEST_F(StoreTest, LocationsOpenByRankOrPurchase) {
    Load();
    FakeMainMenu menu;
    FakeMissions missions;

    EXPECT_TRUE(store->IsLocationUnlocked(445)) << "rank 0 opens at once";
    EXPECT_FALSE(store->IsLocationUnlocked(448));
    // The rank is still 1 here, so the purchase is the reason the location opens.
    store->UnlockLocation(448, true);
    EXPECT_TRUE(store->IsLocationUnlocked(448)) << "bought, whatever the rank";
    // The fakes were created after Load, so the single redraw on each side comes from
    // UnlockLocation.
    EXPECT_EQ(missions.renders, 1);
    EXPECT_EQ(menu.locations, (std::vector<Data::LocationType>{Data::LocationType::COLDWAR}));

    EXPECT_FALSE(store->IsLocationUnlocked(446));
    // 300 xp is exactly the threshold of rank 3; reaching it is enough.
    store->SetXp(300);  // rank 3
    EXPECT_TRUE(store->IsLocationUnlocked(446));
    EXPECT_FALSE(store->IsLocationUnlocked(12345)) << "no record, no location";

    store->SetWins(Data::LocationType::INTENSE_WAR, 160);
    EXPECT_EQ(Int("intense_war_wins"), 160);
    EXPECT_EQ(store->GetWins(Data::LocationType::INTENSE_WAR), 160);
}

TEST_F(StoreTest, QuestStoreOperations) {
    Load();
    FakeOrchestrator orchestrator;
    int streakEvents = 0;
    store->OnChangeQuestStreakTokenCountEvent.Add([&] { ++streakEvents; });

    store->SetQuestValue(1401, 1);
    store->ClaimQuest(1401);
    store->SetQuestValue(1403, 2);
    EXPECT_TRUE(store->IsQuestClaimed(1401));
    // Values and claims are cleared together. A claim left behind would keep a quest marked as
    // claimed on its next round.
    store->ResetAllDailyQuests();
    for (int quest : {1401, 1402, 1403, 1404}) {
        EXPECT_EQ(store->GetQuestValue(quest), 0) << quest;
        EXPECT_FALSE(store->IsQuestClaimed(quest)) << quest;
        EXPECT_EQ(Int("quest_claimed_" + std::to_string(quest)), 0) << quest;
    }
    // The running battle side is told once for the whole reset, not once per quest.
    EXPECT_EQ(orchestrator.streakResets, 1);

    store->SetQuestStreakTokenCount(3);
    EXPECT_EQ(store->GetQuestStreakTokenCount(), 3);
    EXPECT_EQ(streakEvents, 1);
}

// No fake window is created here, so the setter has to store the count even when there is nobody
// to notify.
TEST_F(StoreTest, StreakTokensAreStoredWithoutAWindowHost) {
    Load();
    store->SetQuestStreakTokenCount(5);
    EXPECT_EQ(store->GetQuestStreakTokenCount(), 5);
}

TEST_F(StoreTest, FinishAchievementGrantsByLinkedRewardId) {
    Load();
    FakeRemoveAds removeAds;
    FakeMainMenu menu;
    FakeMissions missions;
    struct Case {
        int id;
        std::function<bool()> granted;
    };
    LocalStore& s = *store;
    // Each condition must be false before its id is finished and true afterwards, so no two cases
    // may share a condition. For 307 the flag is already true after Load, and it is the missing
    // stored key that makes the condition false at first.
    const std::vector<Case> cases = {
        {306, [&] { return s.popAdsRemoved && Int("popupads_removed") == 1; }},
        {307, [&] { return s.isSkinColorsUnlocked && Int("is_skincolors_unlocked") == 1; }},
        {310,
         [&] { return s.isPillboxUnlocked && Int("pillbox_unlocked") == 1 && Int("troop_hired_297") == 1; }},
        {311, [&] { return Int("troop_hired_295") == 1; }},
        {345, [&] { return s.IsLocationUnlocked(448); }},
        {347, [&] { return s.isSpyGirlUnlocked && Int("troop_hired_348") == 1; }},
        {402, [&] { return s.IsLocationUnlocked(449); }},
        {406, [&] { return s.isM4ShermanUnlocked && Int("troop_hired_263") == 1; }},
        {407, [&] { return s.isMortarInfantryUnlocked && Int("troop_hired_410") == 1; }},
        {545,
         [&] { return s.isBomberUnlocked && Int("bomber_unlocked") == 1 && Int("troop_hired_411") == 1; }},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(c.granted()) << c.id << " before";
        s.FinishAchievement(c.id);
        EXPECT_TRUE(c.granted()) << c.id;
    }
    // Removing pop-up ads closed the offer window and refreshed both menus.
    EXPECT_EQ(removeAds.closes, 1);
    EXPECT_EQ(menu.refreshes, 1);
    EXPECT_EQ(missions.refreshes, 1);
    // The flagged units are open below their rank now; other rank-9 units are not.
    for (int unit : {297, 348, 408, 410})
        EXPECT_TRUE(s.IsTroopUnlocked(unit)) << unit;
    // 411 was hired by id 545 but stays locked at rank 1: being hired does not open a unit.
    EXPECT_FALSE(s.IsTroopUnlocked(411));
}

TEST_F(StoreTest, FinishAchievementIgnoresOtherIds) {
    Load();
    const auto keys = [] {
        return dynamic_cast<engine::MemoryPreferenceStore&>(PlayerPrefs::Store()).Count();
    };
    const std::size_t before = keys();
    // 308, 309 and 544 lie right beside ids that do grant something, so a range check in place of
    // exact ids would be caught here.
    for (int id : {308, 309, 0, -1, 544})
        store->FinishAchievement(id);
    EXPECT_EQ(keys(), before);
    EXPECT_FALSE(store->popAdsRemoved);
}

TEST_F(StoreTest, TrucksAndSkins) {
    Load();
    EXPECT_EQ(store->GetSelectedTruck(), 259);
    EXPECT_TRUE(store->IsTruckUnlocked(259));
    EXPECT_FALSE(store->IsTruckUnlocked(261)) << "a vehicle opens with first-location wins";
    // 20 wins in the first location are enough to open 261.
    store->SetWins(Data::LocationType::LOCATION_1, 20);
    EXPECT_TRUE(store->IsTruckUnlocked(261));
    store->SelectTruck(261);
    store->SetItemLevel(261, 5);
    EXPECT_EQ(store->GetSelectedTruck(), 261);
    store->ResetAllTruckData();
    EXPECT_EQ(store->GetSelectedTruck(), 259);
    // The reset stores -1 as "no truck chosen", and GetSelectedTruck turns that into the default
    // 259. Code that reads truck_id directly has to handle the -1.
    EXPECT_EQ(Int("truck_id"), -1);
    EXPECT_EQ(Int("item_level_261"), 0);

    EXPECT_EQ(store->GetSelectedSkin(), Data::SkinColor::DEFAULT);
    store->SelectSkin(Data::SkinColor::BLUE);
    EXPECT_EQ(store->GetSelectedSkin(), Data::SkinColor::BLUE);
}

TEST_F(StoreTest, TheCatalogueReadsTheProgressThroughTheStore) {
    Load();
    // An upgrade to unit level 1 needs rank 2 and 10 coins.
    EXPECT_TRUE(items->GetUpgradeAvailableUnits().empty()) << "rank 1";
    store->SetXp(100);
    store->SetCoinCount(10);
    // Exactly 100 xp and 10 coins are enough. 59 and 295 are offered although they are not hired,
    // 58 has just opened at rank 2, and the rank 9 units and 68 are missing.
    EXPECT_EQ(items->GetUpgradeAvailableUnits(), (std::vector<int>{56, 57, 58, 59, 60, 250, 295}));
    store->SetCoinCount(9);
    EXPECT_TRUE(items->GetUpgradeAvailableUnits().empty()) << "one coin short";
    {
        // While a battle orchestrator exists, its wallets decide.
        FakeOrchestrator orchestrator;
        // The store holds 9 coins at this point, one too few, so a filled list can come just from
        // the orchestrator's 1000. The inner scope removes the orchestrator again before the
        // checks that follow.
        orchestrator.coins = 1000;
        store->SetItemLevel(56, 5);  // the top level: nothing to upgrade
        EXPECT_EQ(items->GetUpgradeAvailableUnits(), (std::vector<int>{57, 58, 59, 60, 250, 295}));
    }

    // Boss rewards grow with the stored boss level; a never-fought boss is stored at level 1.
    EXPECT_EQ(items->GetRewardsFromMission(601, Data::MissionType::BOSSES)->Get(148, 0), 100);
    EXPECT_EQ(Int("boss_level_601"), 1);
    store->SetBossLevel(601, 3);
    EXPECT_EQ(items->GetRewardsFromMission(601, Data::MissionType::BOSSES)->Get(148, 0), 256);

    // Without a progress store the catalogue answers for a fresh player again.
    store->SetItemLevel(259, 2);
    EXPECT_EQ(items->GetTroopSlotCount(), 4);
    // The preferences still hold level 2 for truck 259, so the 3 shows that the catalogue asks the
    // progress store and doesn't read the keys itself. It must also not use the store after it has
    // been destroyed.
    store.reset();
    EXPECT_EQ(items->GetTroopSlotCount(), 3);
}
