// The helpers that read the catalogue and the player's progress: level-scaled stats, lock rules, quest
// goals and claims, and the date comparison.
//
// Fixture: five unit levels and five boss levels; unit 56 deals 10 to 20, has 100 to 200 health, a range
// of 1.5 to 2.5 and speed 1; vehicle 700 opens at 3 first-location wins; unit 58 at rank 2 and the
// granted units at rank 9; boss 601 (unit 302) needs rank 2 for its first level, bosses 602 and 603 are
// both linked to unit 56 and 603 names no rank; quests 1401 (destroy 1, daily) and 1402 (destroy 10,
// achievement) open at once, 1403 (win 3) at once and 1404 (win 5) after 2 wins.

#include <string>
#include <vector>

#include "StoreTestSupport.hpp"
#include "store/UtilsProgress.hpp"

using namespace store_test;
using engine::DateTime;
using Type = Data::ItemStatType;

TEST_F(StoreTest, LevelScaledStatsRunFromMinimumToMaximum) {
    Load();
    const auto soldier = items->GetSceneItemById(56);
    ASSERT_TRUE(soldier);
    struct Case {
        Type type;
        bool boss;
        int level;
        float value;
    };
    const std::vector<Case> cases = {
        {Type::DAMAGE, false, 0, 10.0f},  {Type::DAMAGE, false, 2, 14.0f},  {Type::DAMAGE, false, 5, 20.0f},
        {Type::DAMAGE, true, 1, 10.0f},   {Type::DAMAGE, true, 3, 14.0f},   {Type::DAMAGE, true, 5, 18.0f},
        {Type::HEALTH, false, 0, 100.0f}, {Type::HEALTH, false, 5, 200.0f}, {Type::RANGE, false, 1, 1.7f},
        {Type::RANGE, false, 5, 2.5f},    {Type::SPEED, false, 5, 1.0f},    {Type::DURATION, false, 3, 0.0f},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(UtilsProgress::GetLevelItemValue(soldier, c.level, c.boss, c.type), c.value)
            << "type " << static_cast<int>(c.type) << (c.boss ? " boss" : " unit") << " level " << c.level;
    }
    EXPECT_FLOAT_EQ(
        UtilsProgress::GetLevelItemValue(std::shared_ptr<Data::SceneItemData>(), 3, false, Type::DAMAGE),
        0.0f);

    // Without level records the stat stays at its minimum instead of dividing by zero.
    items->_unitLevelItems.clear();
    LogLines log;
    EXPECT_FLOAT_EQ(UtilsProgress::GetLevelItemValue(*soldier, 3, false, Type::HEALTH), 100.0f);
    EXPECT_EQ(log.Count(engine::LogType::Warning), 1);
}

TEST_F(StoreTest, UnitsOpenByRankVehiclesByWinsAndFourUnitsByFlag) {
    Load();
    // A vehicle follows the first location's wins, whatever the rank.
    store->SetXp(700);  // rank 4
    store->SetWins(Data::LocationType::LOCATION_1, 2);
    EXPECT_TRUE(UtilsProgress::IsItemLocked(700));
    store->SetWins(Data::LocationType::LOCATION_1, 3);
    EXPECT_FALSE(UtilsProgress::IsItemLocked(700));

    // Other units follow the rank.
    store->SetXp(0);
    EXPECT_TRUE(UtilsProgress::IsItemLocked(58));
    store->SetXp(100);
    EXPECT_FALSE(UtilsProgress::IsItemLocked(58));

    // Below their rank, 297, 348, 408 and 410 open with their store flag; nothing else does.
    struct Case {
        int unit;
        bool* flag;
    };
    const std::vector<Case> flagged = {{297, &store->isPillboxUnlocked},
                                       {348, &store->isSpyGirlUnlocked},
                                       {408, &store->isM4ShermanUnlocked},
                                       {410, &store->isMortarInfantryUnlocked}};
    for (const auto& c : flagged) {
        EXPECT_TRUE(UtilsProgress::IsItemLocked(c.unit)) << c.unit;
        *c.flag = true;
        EXPECT_FALSE(UtilsProgress::IsItemLocked(c.unit)) << c.unit;
    }
    store->isBomberUnlocked = true;
    EXPECT_TRUE(UtilsProgress::IsItemLocked(411)) << "the bomber's flag opens nothing";
    EXPECT_TRUE(UtilsProgress::IsItemLocked(263));
    EXPECT_TRUE(UtilsProgress::IsItemLocked(99999)) << "no record: locked";

    // The catalogue's unlocked lists follow the same rule through the store.
    const auto unlocked = items->GetUnlockedUnits();
    EXPECT_EQ(unlocked, (std::vector<int>{56, 57, 58, 59, 60, 68, 250, 295, 297, 348, 408, 410}));
}

TEST_F(StoreTest, BossesOpenAtTheRankOfTheirFirstLevel) {
    Load();
    EXPECT_FALSE(UtilsProgress::IsBossUnlocked(601));
    EXPECT_TRUE(UtilsProgress::IsBossUnlocked(602));
    store->SetXp(100);  // rank 2
    EXPECT_TRUE(UtilsProgress::IsBossUnlocked(601));
    EXPECT_FALSE(UtilsProgress::IsBossUnlocked(603)) << "no rank named for the first level";
    EXPECT_FALSE(UtilsProgress::IsBossUnlocked(99999));

    EXPECT_EQ(UtilsProgress::GetBossItemFromUnit(302), 601);
    EXPECT_EQ(UtilsProgress::GetBossItemFromUnit(56), 602) << "the first boss in list order";
    EXPECT_EQ(UtilsProgress::GetBossItemFromUnit(57), -1);
}

TEST_F(StoreTest, QuestGoalsCountEveryLinkedQuestUpToItsGoal) {
    Load();
    UtilsProgress::AchieveQuestGoal(Data::QuestGoals::DESTROY_ENEMY);
    EXPECT_EQ(UtilsProgress::GetQuestProgressValue(1401), 1);
    EXPECT_EQ(UtilsProgress::GetQuestProgressValue(1402), 1);
    UtilsProgress::AchieveQuestGoal(Data::QuestGoals::DESTROY_ENEMY);
    EXPECT_EQ(UtilsProgress::GetQuestProgressValue(1401), 1) << "the daily quest stops at its goal";
    EXPECT_EQ(UtilsProgress::GetQuestProgressValue(1402), 2);
    EXPECT_EQ(UtilsProgress::GetQuestProgressValue(1403), 0) << "other goals are not counted";

    // Counting continues while a quest is claimed or not yet open.
    store->ClaimQuest(1402);
    for (int i = 0; i < 20; ++i)
        UtilsProgress::AchieveQuestGoal(Data::QuestGoals::COMPLETE_MISSION);
    EXPECT_EQ(UtilsProgress::GetQuestProgressValue(1403), 3);
    EXPECT_EQ(UtilsProgress::GetQuestProgressValue(1404), 5);
}

TEST_F(StoreTest, AClaimPaysTheQuestOnceAndMarksIt) {
    Load();
    FakeOrchestrator orchestrator;
    UtilsProgress::AchieveQuestGoal(Data::QuestGoals::DESTROY_ENEMY);

    UtilsProgress::ClaimQuest(1401);
    ASSERT_EQ(orchestrator.earned.size(), 1u);
    // The two coin lines add up; the map keeps the record's order.
    Data::IntMap expected;
    expected.Add(148, 25);
    expected.Add(155, 3);
    EXPECT_EQ(orchestrator.earned[0], expected);
    EXPECT_TRUE(store->IsQuestClaimed(1401));

    UtilsProgress::ClaimQuest(99999);
    EXPECT_EQ(orchestrator.earned.size(), 1u) << "no record, nothing paid";
}

TEST_F(StoreTest, AClaimWithNobodyToPayIsRefused) {
    Load();
    LogLines log;
    UtilsProgress::ClaimQuest(1401);
    EXPECT_FALSE(store->IsQuestClaimed(1401)) << "the quest stays claimable";
    EXPECT_EQ(log.Count(engine::LogType::Error), 1);
}

TEST_F(StoreTest, OneQuestPerGoalDecidesWhetherAnyIsReadyToClaim) {
    Load();
    FakeOrchestrator orchestrator;
    EXPECT_FALSE(UtilsProgress::IsAnyQuestReadyToClaim());

    // Goal 711 is represented by 1403 until two wins open 1404.
    for (int i = 0; i < 3; ++i)
        UtilsProgress::AchieveQuestGoal(Data::QuestGoals::COMPLETE_MISSION);
    EXPECT_TRUE(UtilsProgress::IsAnyQuestReadyToClaim());
    UtilsProgress::ClaimQuest(1403);
    EXPECT_FALSE(UtilsProgress::IsAnyQuestReadyToClaim()) << "claimed once, not offered again";

    store->SetWins(Data::LocationType::LOCATION_1, 2);
    EXPECT_FALSE(UtilsProgress::IsAnyQuestReadyToClaim()) << "1404 is at 3 of 5";
    for (int i = 0; i < 2; ++i)
        UtilsProgress::AchieveQuestGoal(Data::QuestGoals::COMPLETE_MISSION);
    EXPECT_TRUE(UtilsProgress::IsAnyQuestReadyToClaim());

    // Of two quests with the same opening mission the later one represents the goal: the complete daily
    // quest 1401 is hidden behind the unfinished achievement 1402.
    store->ClaimQuest(1404);
    UtilsProgress::AchieveQuestGoal(Data::QuestGoals::DESTROY_ENEMY);
    EXPECT_EQ(UtilsProgress::GetQuestProgressValue(1401), 1);
    EXPECT_FALSE(UtilsProgress::IsAnyQuestReadyToClaim());
}

TEST(UtilsProgressDates, EqualToTheSecond) {
    const DateTime base = DateTime::FromParts(2024, 5, 1, 10, 0, 0);
    EXPECT_TRUE(UtilsProgress::IsDateTimeEquals(base.AddSeconds(0.1), base.AddSeconds(0.9)));
    EXPECT_FALSE(UtilsProgress::IsDateTimeEquals(base.AddSeconds(0.9), base.AddSeconds(1.0)));
    EXPECT_FALSE(UtilsProgress::IsDateTimeEquals(base, base.AddDays(1)));
    EXPECT_TRUE(UtilsProgress::IsDateTimeEquals(DateTime::MinValue(), DateTime::MinValue()));
}
