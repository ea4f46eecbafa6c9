// The progress store's object: first start, the property setters and their events, the save trigger,
// deck set-up, resetting, and bad stored values.
//
// Fixture facts used here: resources 148/272/257 start at 100/7/15 coins/cash/fuel; ranks need 0, 100,
// 300 and 600 xp; units list 159 is 56, 57, 58, 59, 60, 68, 250, 263, 295, 297, 348, 408, 410, 411, of
// which 58 needs rank 2, 263 and the granted units rank 9, and 59, 263, 295 and 297 need hiring; three
// troop slots are open with the default truck at level 0.

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "StoreTestSupport.hpp"

using namespace store_test;
using engine::PlayerPrefs;

namespace {

// The storage keys of the six win counts. The names don't follow one numbered pattern (COLDWAR
// uses coldwar_wins, INTENSE_WAR uses intense_war_wins), so they are spelled out. The first-start
// and reset tests both walk this list and expect 0 under every key, so a location added to the
// store needs its key here to be checked by them.
const std::vector<std::string> kWinsKeys = {"location_1_wins",  "location_2_wins", "coldwar_wins",
                                            "intense_war_wins", "location_3_wins", "location_4_wins"};

// Count is reached through the concrete in-memory type. The cast is to a reference, so with any
// other kind of store installed it throws std::bad_cast and the test fails instead of comparing a
// meaningless number.
std::size_t StoredKeyCount() {
    return dynamic_cast<engine::MemoryPreferenceStore&>(PlayerPrefs::Store()).Count();
}

}  // namespace

// Nothing is put into the preferences before Load, so this run is a first start. The expectations
// first look at the stored keys and then at the object, because the two could differ.
TEST_F(StoreTest, FirstStartWritesANewPlayersKeys) {
    Load();

    EXPECT_EQ(Text("nickname"), "Player");
    EXPECT_EQ(Int("avatar"), 56);
    EXPECT_EQ(Int("xp"), 0);
    EXPECT_EQ(Int("cash_count"), 7);
    EXPECT_EQ(Int("coin_count"), 100);
    EXPECT_EQ(Int("fuel_count"), 15);
    for (const auto& key : kWinsKeys)
        EXPECT_EQ(Int(key), 0) << key;
    EXPECT_EQ(Int("selected_location"), 445);
    EXPECT_EQ(Int("is_sound_effects_on"), 1);
    EXPECT_EQ(Int("is_music_on"), 1);
    // The unlocked units that need no hiring, in list order, up to the three open slots (68 never).
    EXPECT_EQ(Text("troops"), "56,57,60");
    EXPECT_EQ(Int("checked_and_updated_for_old_users"), 1);
    // The slot count read the default truck's level, which stores it.
    EXPECT_EQ(Int("item_level_259"), 0);
    // The 18 are nickname, avatar, xp, three currencies, six win counts, selected_location, two
    // sound switches, troops, the old-user flag and item_level_259. A getter that starts storing
    // its default during loading raises this number, even when the values themselves stay right.
    EXPECT_EQ(StoredKeyCount(), 18u) << "only the first-start keys are written";

    EXPECT_EQ(store->nickname(), "Player");
    EXPECT_EQ(store->cashCount(), 7);
    EXPECT_EQ(store->coinCount(), 100);
    EXPECT_EQ(store->fuelCount(), 15);
    EXPECT_EQ(store->currentRank(), 1);
    // True without a stored key: is_skincolors_unlocked is not among the 18 keys counted above, so
    // this is the value the object takes when the key is absent.
    EXPECT_TRUE(store->isSkinColorsUnlocked);
    EXPECT_TRUE(store->isSoundEffectsOn());
    EXPECT_FALSE(store->popAdsRemoved);
    EXPECT_FALSE(store->isLoadingUser);
    EXPECT_EQ(store->GetDeck(), (std::vector<int>{56, 57, 60}));
}

// The preferences are filled before Load, which makes this a returning player. Values are chosen
// to differ from the first-start ones, so a key that loading overwrites shows up at once. Fuel is
// left out on purpose of the comparison: it must still receive its initial 15.
TEST_F(StoreTest, LoadKeepsStoredValuesAndOnlyFillsNeverStoredOnes) {
    PlayerPrefs::SetInt("cash_count", 0);
    PlayerPrefs::SetInt("coin_count", 250);
    PlayerPrefs::SetString("nickname", "Ada");
    PlayerPrefs::SetInt("xp", 320);
    PlayerPrefs::SetInt("is_music_on", 0);
    PlayerPrefs::SetInt("is_skincolors_unlocked", 0);
    PlayerPrefs::SetInt("popupads_removed", 1);
    PlayerPrefs::SetInt("spygirl_unlocked", 1);
    PlayerPrefs::SetInt("coldwar_wins", 120);
    Load();

    EXPECT_EQ(store->cashCount(), 0) << "a stored 0 is not a never-stored count";
    EXPECT_EQ(store->coinCount(), 250);
    EXPECT_EQ(store->fuelCount(), 15);
    EXPECT_EQ(store->nickname(), "Ada");
    EXPECT_EQ(store->xp(), 320);
    // 320 xp has passed the thresholds 0, 100 and 300 but not 600, which gives rank 3. The rank is
    // derived from xp while loading; no rank is stored here.
    EXPECT_EQ(store->currentRank(), 3);
    EXPECT_FALSE(store->isMusicOn());
    EXPECT_TRUE(store->isSoundEffectsOn());
    // The stored 0 has to win over the true that an absent key gives.
    EXPECT_FALSE(store->isSkinColorsUnlocked);
    EXPECT_TRUE(store->popAdsRemoved);
    EXPECT_TRUE(store->isSpyGirlUnlocked);
    EXPECT_FALSE(store->isPillboxUnlocked);
    EXPECT_EQ(store->GetWins(Data::LocationType::COLDWAR), 120);
}

TEST_F(StoreTest, CurrencySettersClampNegativesOnlyOnceStored) {
    CountingSaves saves;
    int cashEvents = 0;
    store->OnChangeCashCountEvent.Add([&] { ++cashEvents; });

    // Before anything was stored the negative marker passes through (loading relies on it).
    store->SetCashCount(-1);
    // The -1 is kept as it is because no count has been stored yet. The Load that follows treats
    // it as missing and puts the initial 7 in its place; a clamp to 0 at this point would make a
    // new player start with no cash.
    EXPECT_EQ(store->cashCount(), -1);
    Load();
    ASSERT_EQ(store->cashCount(), 7);
    // Both counters may have moved during the early SetCashCount and the Load, so they go back to
    // zero to measure the next call alone.
    saves.saves = 0;
    cashEvents = 0;

    // Now that a count is stored, -5 becomes 0 in the object and in the preferences, with one
    // event and one save for the call.
    store->SetCashCount(-5);
    EXPECT_EQ(store->cashCount(), 0);
    EXPECT_EQ(Int("cash_count"), 0);
    EXPECT_EQ(cashEvents, 1);
    EXPECT_EQ(saves.saves, 1);

    struct Case {
        const char* key;
        std::function<void(int)> set;
        std::function<int()> get;
        engine::Event<>* event;
    };
    // Coins and fuel follow the same rule as cash, so they share one table. The lambdas go through
    // the fixture's store, and the event is held by address because handlers are added and cleared
    // on the original object.
    const std::vector<Case> cases = {
        {"coin_count", [&](int v) { store->SetCoinCount(v); }, [&] { return store->coinCount(); },
         &store->OnChangeCoinCountEvent},
        {"fuel_count", [&](int v) { store->SetFuelCount(v); }, [&] { return store->fuelCount(); },
         &store->OnChangeFuelCountEvent},
    };
    for (const auto& c : cases) {
        int events = 0;
        c.event->Add([&] { ++events; });
        c.set(-3);
        EXPECT_EQ(c.get(), 0) << c.key;
        EXPECT_EQ(Int(c.key), 0) << c.key;
        c.set(42);
        EXPECT_EQ(Int(c.key), 42) << c.key;
        // One event for -3, which is stored as 0, and one for 42.
        EXPECT_EQ(events, 2) << c.key;
        // The handler holds a reference to the loop's local counter, which dies at the end of this
        // pass while the store lives on. Without the clearing, a later change would call a handler
        // that writes to a dead variable.
        c.event->Clear();
    }
}

TEST_F(StoreTest, ExperienceSetsTheRankThenRefreshesTheProfileThenRaisesItsEvent) {
    Load();
    FakeMainMenu menu;
    CountingSaves saves;
    int rankSeenByListener = 0;
    // The listener reads the rank at the moment the event fires. That is how the test sees the
    // order: if the event came before the rank was updated, the 4 and the 1 expected below would
    // still be the previous ranks.
    store->OnChangeXPCountEvent.Add([&] { rankSeenByListener = store->currentRank(); });

    store->SetXp(650);
    EXPECT_EQ(Int("xp"), 650);
    // 650 xp is past the last threshold of 600, hence rank 4.
    EXPECT_EQ(store->currentRank(), 4);
    EXPECT_EQ(rankSeenByListener, 4);
    EXPECT_EQ(menu.profileRefreshes, 1);
    EXPECT_EQ(saves.saves, 1);

    // Negative experience is stored as 0, which also takes the rank back from 4 to 1. The listener
    // and the profile refresh run for a drop just as for a gain.
    store->SetXp(-10);
    EXPECT_EQ(store->xp(), 0);
    EXPECT_EQ(Int("xp"), 0);
    EXPECT_EQ(store->currentRank(), 1);
    EXPECT_EQ(rankSeenByListener, 1);
    EXPECT_EQ(menu.profileRefreshes, 2);
}

// The counter exists before LoadUserData here, unlike in most tests, so that saves made during
// loading would be seen.
TEST_F(StoreTest, LoadingAndResettingTriggerNoSave) {
    CountingSaves saves;
    int callbacks = 0;
    bool loadingDuringCallback = false;
    store->LoadUserData("", [&] {
        ++callbacks;
        loadingDuringCallback = store->isLoadingUser;
        store->SetCoinCount(5);  // a write made by the continuation of the start-up is not saved either
    });
    // The count is checked right after LoadUserData returns, so the callback has to run inside
    // that call. It also runs before isLoadingUser goes back to false, which is why its
    // SetCoinCount does not save.
    EXPECT_EQ(callbacks, 1);
    EXPECT_TRUE(loadingDuringCallback);
    EXPECT_FALSE(store->isLoadingUser);
    EXPECT_EQ(saves.saves, 0);

    // A reset rewrites many values through the store and must stay as quiet as loading. Otherwise
    // the save routine could run on a half-reset player.
    store->ResetLocalStore();
    EXPECT_FALSE(store->isLoadingUser);
    EXPECT_EQ(saves.saves, 0);

    // Outside loading the same setters save.
    store->SetCoinCount(6);
    EXPECT_EQ(saves.saves, 1);
}

// The exception must reach the caller, and isLoadingUser must be cleared on the way out. A flag
// left at true would silence the saves of the later setters, which the SetAvatar call checks.
TEST_F(StoreTest, AThrowingLoadCallbackDoesNotLeaveSavingSwitchedOff) {
    CountingSaves saves;
    EXPECT_THROW(store->LoadUserData("", [] { throw std::runtime_error("continuation failed"); }),
                 std::runtime_error);
    EXPECT_FALSE(store->isLoadingUser);
    store->SetAvatar(58);
    EXPECT_EQ(saves.saves, 1);
}

// Pins down which operations call the save routine and which just write their key. A new operation
// belongs in this table with the behaviour it is meant to have.
TEST_F(StoreTest, WhichWritesTriggerTheSaveRoutine) {
    Load();
    CountingSaves saves;
    struct Case {
        const char* name;
        std::function<void()> write;
        bool saves;
    };
    LocalStore& s = *store;
    // The cases run from top to bottom on one store and some lean on earlier ones.
    // RemoveFromDeck(60) opens the slot that AddToDeck(60) then fills, and UseBooster finds a
    // stock of 4 after the count was set to 3 and raised by 1. Reordering can turn a write into a
    // refusal that has nothing to save.
    const std::vector<Case> cases = {
        {"nickname", [&] { s.SetNickname("Bo"); }, true},
        {"avatar", [&] { s.SetAvatar(58); }, true},
        {"selectedLocation", [&] { s.SetSelectedLocation(446); }, true},
        {"xp", [&] { s.SetXp(10); }, true},
        {"SetItemLevel", [&] { s.SetItemLevel(56, 2); }, true},
        {"HireTroop", [&] { s.HireTroop(59, false); }, true},
        {"SetBossLevel", [&] { s.SetBossLevel(601, 2); }, true},
        {"StartFuelProduction", [&] { s.StartFuelProduction(0); }, true},
        {"SetRewardCollected", [&] { s.SetRewardCollected(1150, engine::WallClock::Now()); }, true},
        {"SetDailyRewardCollected", [&] { s.SetDailyRewardCollected(1101); }, true},
        {"SetBoosterCount", [&] { s.SetBoosterCount(106, 3); }, true},
        {"AddBoosterCount", [&] { s.AddBoosterCount(106, 1); }, true},
        {"UseBooster", [&] { s.UseBooster(106); }, true},
        {"SetBoosterLevel", [&] { s.SetBoosterLevel(106, 1); }, true},
        {"RemoveFromDeck", [&] { s.RemoveFromDeck(60); }, true},
        {"AddToDeck", [&] { s.AddToDeck(60); }, true},
        {"SelectTruck", [&] { s.SelectTruck(259); }, true},
        {"UnlockTruckSkins", [&] { s.UnlockTruckSkins(); }, true},
        {"SetTutorialTooltipPlayed", [&] { s.SetTutorialTooltipPlayed("rate_button"); }, true},
        {"RemovePopupAds", [&] { s.RemovePopupAds(); }, true},
        {"sound effects", [&] { s.SetIsSoundEffectsOn(false); }, false},
        {"music", [&] { s.SetIsMusicOn(false); }, false},
        {"SetData", [&] { s.SetData("rated_app", true); }, false},
        {"SetWins", [&] { s.SetWins(Data::LocationType::LOCATION_1, 3); }, false},
        {"MarkTutorialAsPlayed", [&] { s.MarkTutorialAsPlayed(112); }, false},
        {"UnlockLocation", [&] { s.UnlockLocation(448, true); }, false},
        {"SetQuestValue", [&] { s.SetQuestValue(1401, 1); }, false},
        {"ClaimQuest", [&] { s.ClaimQuest(1401); }, false},
        {"SetQuestStreakTokenCount", [&] { s.SetQuestStreakTokenCount(2); }, false},
        {"SelectSkin", [&] { s.SelectSkin(Data::SkinColor::RED); }, false},
        {"SetSelectedLanguageIndex", [&] { s.SetSelectedLanguageIndex(1); }, false},
        {"SetCurrentCampaignDefeatCount", [&] { s.SetCurrentCampaignDefeatCount(2); }, false},
        {"SetSlotPurchasedByAds", [&] { s.SetSlotPurchasedByAds(1304); }, false},
        {"SetLastLoginTimeStamp", [&] { s.SetLastLoginTimeStamp(engine::WallClock::Now()); }, false},
        {"GetCurrentDealIndex", [&] { s.GetCurrentDealIndex(); }, false},
    };
    for (const auto& c : cases) {
        // Zeroed per case, so saves of earlier writes can't make a silent one pass.
        saves.saves = 0;
        c.write();
        if (c.saves) {
            // At least one save is enough, since an operation may be built from several saving
            // setters. The other branch is exact: a single save there fails the case.
            EXPECT_GE(saves.saves, 1) << c.name;
        } else {
            EXPECT_EQ(saves.saves, 0) << c.name;
        }
    }
}

TEST_F(StoreTest, OldPlayersGetTheirUnlockedUnitsHiredOnce) {
    // A deck from before hiring existed, without the migration flag.
    PlayerPrefs::SetString("troops", "56");
    // The stored deck marks a player who has been here before, and the missing
    // checked_and_updated_for_old_users key says the units were not hired yet. Both conditions are
    // needed for what follows; a first start gets the flag without this hiring.
    Load();

    // Every unlocked unit but 68 is hired (59 and 295 needed hiring); the deck fills its free slots.
    for (int unit : {56, 57, 59, 60, 250, 295})
        EXPECT_EQ(Int("troop_hired_" + std::to_string(unit)), 1) << unit;
    EXPECT_FALSE(Has("troop_hired_68"));
    EXPECT_FALSE(Has("troop_hired_58")) << "locked units are not hired";
    EXPECT_EQ(Int("checked_and_updated_for_old_users"), 1);
    // Starting from 56, the two free slots are filled in list order: 57, then 59, because 58 is
    // locked and 59 has just been hired. On a first start 59 is not hired, so 60 takes that place
    // instead.
    EXPECT_EQ(store->GetDeck(), (std::vector<int>{56, 57, 59}));

    // The next start changes nothing.
    PlayerPrefs::SetInt("troop_hired_295", 0);
    Reload();
    // Unit 295 was hired by the first load and set to 0 by hand afterwards. The 0 survives because
    // the stored flag keeps the migration from running again.
    EXPECT_EQ(Int("troop_hired_295"), 0);
    EXPECT_EQ(store->GetDeck(), (std::vector<int>{56, 57, 59}));
}

// The test works in three parts: change the values a reset clears, change those it keeps, then
// reset once and check both groups. A new stored value should be given a non-default here and an
// expectation in the group it belongs to.
TEST_F(StoreTest, ResetReturnsToANewPlayerAndLeavesTheRest) {
    Load();
    FakeMainMenu menu;
    FakeMissions missions;
    LocalStore& s = *store;
    // A player with progress everywhere.
    s.SetNickname("Ada");
    s.SetAvatar(58);
    s.SetXp(700);
    s.SetFuelCount(3);
    s.SetCashCount(900);
    s.SetCoinCount(900);
    s.SetIsMusicOn(false);
    s.UnlockTruckSkins();
    s.UnlockSpyGirl();
    s.SetWins(Data::LocationType::LOCATION_1, 40);
    s.UnlockLocation(448, true);
    s.SetSelectedLocation(448);
    s.RemovePopupAds();
    s.SetBossLevel(601, 4);
    s.SelectTruck(261);
    s.SetItemLevel(259, 3);
    s.SetItemLevel(56, 4);
    s.HireTroop(59, true);
    s.SetBoosterCount(106, 9);
    s.SetBoosterLevel(106, 5);
    PlayerPrefs::SetInt("other_games_clicked_1201", 1);
    s.SetDailyRewardCollected(1101);
    s.SetRewardCollected(1150, engine::WallClock::Now());
    for (const char* key : {"facebook_subscribed", "youtube_subscribed", "instagram_subscribed",
                            "pvp_button_clicked", "shared_app", "rated_app"})
        s.SetData(key, true);
    // And what a reset leaves.
    s.MarkTutorialAsPlayed(112);
    s.SetTutorialTooltipPlayed("rate_button");
    s.SetQuestValue(1401, 1);
    s.ClaimQuest(1401);
    s.SetQuestStreakTokenCount(4);
    s.SelectSkin(Data::SkinColor::RED);
    s.SetCurrentCampaignDefeatCount(2);
    s.SetSelectedLanguageIndex(3);
    s.SetSlotPurchasedByAds(1304);
    // A fixed moment, so that the stored text can be compared literally after the reset.
    s.SetLastLoginTimeStamp(engine::DateTime::FromParts(2024, 1, 2, 3, 4, 5));
    s.StartFuelProduction(100);
    // Read back before the reset and compared with itself afterwards, which tests that the start
    // time is left alone without fixing what it is.
    const std::string fuelStart = Text("fuel_production_start_time");
    PlayerPrefs::SetInt("daily_reward_cycle", 2);
    PlayerPrefs::SetInt("last_showed_deal_index", 1);
    PlayerPrefs::SetInt("booster_tutorial_needed", 107);
    // UnlockLocation above has already redrawn a location, so both records are emptied to leave
    // just the redraws of the reset.
    menu.locations.clear();
    missions.renders = 0;

    s.ResetLocalStore();

    EXPECT_EQ(s.nickname(), "Player");
    EXPECT_EQ(s.xp(), 0);
    EXPECT_EQ(s.currentRank(), 1);
    EXPECT_EQ(s.fuelCount(), 20) << "a fixed 20, not the initial 15";
    EXPECT_EQ(Int("fuel_count"), 20);
    EXPECT_EQ(s.cashCount(), 7);
    EXPECT_EQ(s.coinCount(), 100);
    EXPECT_FALSE(s.isSkinColorsUnlocked);
    EXPECT_EQ(Int("is_skincolors_unlocked"), 1) << "the key stays";
    for (const auto& key : kWinsKeys)
        EXPECT_EQ(Int(key), 0) << key;
    // Unit 448 is the COLDWAR location. With the rank back at 1 and coldwar_unlocked at 0, neither
    // way of opening it is left.
    EXPECT_FALSE(s.IsLocationUnlocked(448));
    EXPECT_EQ(Int("coldwar_unlocked"), 0);
    EXPECT_EQ(s.selectedLocation(), 445);
    EXPECT_FALSE(s.popAdsRemoved);
    EXPECT_EQ(Int("popupads_removed"), 0);
    // Boss levels start at 1, unlike item and booster levels, which go back to 0.
    EXPECT_EQ(Int("boss_level_601"), 1);
    EXPECT_EQ(s.GetSelectedTruck(), 259);
    EXPECT_EQ(Int("item_level_259"), 0);
    EXPECT_EQ(Int("item_level_56"), 0);
    // This matters for the deck that follows. With 59 no longer hired and 58 locked, the list
    // gives 56, 57, 60, and then 250, since 68 is left out.
    EXPECT_EQ(Int("troop_hired_59"), 0);
    // A new player's deck, over the three slots of the default truck and the one bought with an
    // advertisement (which a reset keeps).
    EXPECT_EQ(s.GetDeck(), (std::vector<int>{56, 57, 60, 250}));
    // A cleared stock is a stored 0. Removing the key instead would give the player 2 boosters,
    // which is what a stock that was never stored reads as.
    EXPECT_EQ(Int("booster_106"), 0);
    EXPECT_EQ(Int("booster_level_106"), 0);
    EXPECT_EQ(Int("other_games_clicked_1201"), 0);
    EXPECT_EQ(Int("other_games_clicked_1202"), 0);
    EXPECT_EQ(Int("daily_reward_1101"), 0);
    // Reward 1150 keeps the time it was collected where 1101 keeps a number, so its cleared state
    // is the earliest date and not 0.
    EXPECT_EQ(Text("daily_reward_1150"), "0001-01-01 00:00:00");
    EXPECT_EQ(Text("daily_reward_last_collected_time"), "");
    for (const char* key : {"facebook_subscribed", "youtube_subscribed", "instagram_subscribed",
                            "pvp_button_clicked", "shared_app", "rated_app"})
        EXPECT_EQ(Int(key), 0) << key;
    // The open windows redrew every location.
    EXPECT_EQ(missions.renders, 6);
    // One redraw for each of the six locations, the same six whose wins were set to 0.
    EXPECT_EQ(menu.locations.size(), 6u);

    // Untouched.
    EXPECT_EQ(s.avatar(), 58);
    EXPECT_FALSE(s.isMusicOn());
    EXPECT_TRUE(s.isSpyGirlUnlocked);
    EXPECT_EQ(Int("spygirl_unlocked"), 1);
    EXPECT_TRUE(s.IsTutorialPlayed(112));
    EXPECT_TRUE(s.IsTutorialTooltipPlayed("rate_button"));
    EXPECT_EQ(s.GetQuestValue(1401), 1);
    EXPECT_TRUE(s.IsQuestClaimed(1401));
    EXPECT_EQ(s.GetQuestStreakTokenCount(), 4);
    EXPECT_EQ(Int("checked_and_updated_for_old_users"), 1);
    EXPECT_EQ(s.GetSelectedSkin(), Data::SkinColor::RED);
    EXPECT_EQ(s.GetCurrentCampaignDefeatCount(), 2);
    EXPECT_EQ(s.GetSelectedLanguageIndex(), 3);
    EXPECT_EQ(s.GetSlotPurchasedByAds(), 1304);
    EXPECT_EQ(Text("last_login_time_stamp"), "2024-01-02 03:04:05");
    EXPECT_EQ(Text("fuel_production_start_time"), fuelStart);
    EXPECT_EQ(s.GetDailyRewardCycle(), 2);
    EXPECT_EQ(Int("last_showed_deal_index"), 1);
    EXPECT_EQ(Int("booster_tutorial_needed"), 107);
}

TEST_F(StoreTest, GenericAccessorsReadWithTheirDefaults) {
    store->SetData("remove_ads_popup_showed", true);
    store->SetData("is_new_item_58", false);
    // In C++ a string literal converts to bool more readily than to std::string, so this call also
    // relies on SetData taking a literal as text. If that changed, the text read back below would
    // no longer match.
    store->SetData("wavegraph_3", "{\"nodes\":[]}");
    store->SetData("ln_4", -2);

    EXPECT_TRUE(store->GetDataBool("remove_ads_popup_showed", false));
    // The default passed is the opposite of the stored value, so the answer can't come from the
    // default.
    EXPECT_FALSE(store->GetDataBool("is_new_item_58", true));
    EXPECT_TRUE(store->GetDataBool("never_written", true)) << "-1 (absent) gives the default";
    // The stored -2 is neither the absent marker -1 nor 1, so it reads as false even though the
    // default is true.
    EXPECT_FALSE(store->GetDataBool("ln_4", true)) << "any other value is (value == 1)";
    EXPECT_EQ(store->GetDataString("wavegraph_3", ""), "{\"nodes\":[]}");
    EXPECT_EQ(store->GetDataInt("ln_4", -1), -2);
    EXPECT_EQ(store->GetDataInt("ln_5", -1), -1);
}

// Bad values are written straight to the preferences, past the setters that would correct them.
// Loading and the getters must then cope, and name the key in the log.
TEST_F(StoreTest, BadStoredValuesReadAsDefaultsWithALogLine) {
    // Wrong types, negative counts and values outside their lists.
    PlayerPrefs::SetString("xp", "lots");
    PlayerPrefs::SetString("coin_count", "12");
    PlayerPrefs::SetFloat("avatar", 2.5f);
    PlayerPrefs::SetInt("nickname", 7);
    PlayerPrefs::SetInt("selected_location", 9999);
    PlayerPrefs::SetInt("location_2_wins", -4);
    PlayerPrefs::SetInt("booster_107", -3);
    PlayerPrefs::SetInt("booster_level_108", 40);
    PlayerPrefs::SetInt("item_level_57", -2);
    PlayerPrefs::SetInt("boss_level_602", 0);
    PlayerPrefs::SetInt("quest_1403", -8);
    PlayerPrefs::SetInt("selected_skin", 17);
    PlayerPrefs::SetInt("retry_count", -1);
    PlayerPrefs::SetInt("daily_reward_cycle", -6);
    PlayerPrefs::SetString("troops", "");
    // Created before Load because some of the expected lines are written while loading.
    LogLines log;
    Load();

    EXPECT_EQ(store->xp(), 0);
    EXPECT_EQ(store->coinCount(), 100) << "a text is no count: the initial count";
    EXPECT_EQ(store->avatar(), 56);
    EXPECT_EQ(store->nickname(), "Player");
    EXPECT_EQ(store->selectedLocation(), 445);
    EXPECT_EQ(store->GetWins(Data::LocationType::LOCATION_2), 0);
    EXPECT_EQ(Int("location_2_wins"), 0) << "loading writes the clamped wins back";
    // The bad -3 becomes 0, not the 2 that an absent stock gives.
    EXPECT_EQ(store->GetBoosterCount(107), 0);
    // 40 is brought down to 10, the highest booster level, instead of falling back to 0.
    EXPECT_EQ(store->GetBoosterLevel(108), 10);
    EXPECT_EQ(store->GetItemLevel(57), 0);
    // The stored 0 lies below the first boss level and is raised to 1.
    EXPECT_EQ(store->GetBossLevel(602), 1);
    EXPECT_EQ(store->GetQuestValue(1403), 0);
    EXPECT_EQ(store->GetSelectedSkin(), Data::SkinColor::DEFAULT);
    EXPECT_EQ(store->GetCurrentCampaignDefeatCount(), 0);
    EXPECT_EQ(store->GetDailyRewardCycle(), 0);
    // The quotes are part of the searched text, so "xp" has to appear as a whole quoted key and
    // not as a piece of some longer word.
    for (const char* key : {"\"xp\"", "\"coin_count\"", "\"avatar\"", "\"nickname\"", "\"selected_location\"",
                            "\"location_2_wins\"", "\"booster_107\"", "\"booster_level_108\"",
                            "\"item_level_57\"", "\"boss_level_602\"", "\"quest_1403\"", "\"selected_skin\"",
                            "\"retry_count\"", "\"daily_reward_cycle\""})
        EXPECT_TRUE(log.Has(key)) << key;

    // A value read again is reported once, not on every read.
    const auto before = log.lines.size();
    // Booster 107 was already read and reported above, so these three reads must leave the number
    // of lines as it was.
    for (int i = 0; i < 3; ++i)
        store->GetBoosterCount(107);
    EXPECT_EQ(log.lines.size(), before);
}
