// The simulated opponent over a headless battle (the test lane: three trenches) with the shared
// generator seeded: its matchmaking, its level rules for the aircraft and the gas, the aircraft's
// target, the order in which it opens trenches, the maximum count, the income and the mask rule.

#include <set>
#include <string>

#include "VersusHarness.hpp"
#include "battle/StageItemBaseCtrl.hpp"
#include "engine/time/Random.hpp"
#include "engine/time/Time.hpp"
#include "units/SceneItemWalkHelperCtrl.hpp"

namespace versus_test {
namespace {

class NpcOpponentTest : public VersusHarness {
protected:
    // Instance ids of the enemy items of `itemId` seen on the field so far.
    void Watch(int itemId, std::set<std::string>& seen) {
        for (const auto& ref : scene->enemyUnitsPooler.pooledItems)
            if (const SceneItemBaseCtrl* item = ref.get();
                item && item->gameObject().activeSelf() && item->itemId == itemId)
                seen.insert(item->instanceId);
    }
    // `count` decisions of a level-`level` opponent, `elapsed` seconds into the battle, with money enough
    // for anything; the instance ids of `watched` items it dropped.
    std::set<std::string> Decisions(MC_NPCHelperCtrl& npc, int level, float elapsed, int count, int watched) {
        npc._difficultyLevel = level;
        npc._startTime = engine::Time::time() - elapsed;
        std::set<std::string> before, seen;
        Watch(watched, before);
        for (int i = 0; i < count; ++i) {
            npc._moneyResource = 100000;
            npc._Decide();
            Watch(watched, seen);
        }
        for (const std::string& id : before)
            seen.erase(id);
        return seen;
    }
};

TEST_F(NpcOpponentTest, MatchmakingTakesANameWaitsThreeOrFourSecondsAndStartsTheVersusBattle) {
    scene->UnloadMission();
    versus->InitNPCMultiplayer();
    versus->CreateQuickGame(Data::MultiplayerMode::NPC, true);
    MC_NPCHelperCtrl& npc = *versus->npcHelper;
    ASSERT_TRUE(npc.opponent.has_value());
    EXPECT_EQ(npc.opponent->id, "2");
    bool listed = false;
    for (const char* name : MC_NPCHelperCtrl::randomNames)
        listed = listed || npc.opponent->nickname == name;
    EXPECT_TRUE(listed) << npc.opponent->nickname;
    ASSERT_TRUE(versus->player && versus->opponent);
    EXPECT_EQ(versus->player->id + versus->player->nickname, "1Ada");
    EXPECT_EQ(versus->opponent->nickname, npc.opponent->nickname);

    host->RunFor(2.9f);
    EXPECT_FALSE(scene->warStarted);
    ASSERT_TRUE(host->RunUntil([&] { return scene->warStarted; }, 70));  // by 4 s
    EXPECT_EQ(scene->currentMission, 101);
    EXPECT_TRUE(scene->isOnMultiplayerMode);
    EXPECT_EQ(npc._moneyResource, MC_NPCHelperCtrl::kStartMoney);
    EXPECT_GE(npc._difficultyLevel, 0);
    EXPECT_LE(npc._difficultyLevel, 9);
    EXPECT_EQ(npc._lastOpenedTrenchIndex, 3);
    // A second start while the battle runs changes nothing.
    npc._moneyResource = 7;
    npc.StartGame();
    EXPECT_EQ(npc._moneyResource, 7);
}

TEST_F(NpcOpponentTest, TheAircraftFromLevelFourOnceAndNotBeforeTwentySeconds) {
    MC_NPCHelperCtrl& npc = NpcVersus();
    Add(kRifleman, false, -6);  // something to aim at
    struct Row {
        int level;
        float elapsed;
        std::size_t atMost;
        std::size_t atLeast;
    };
    const Row rows[] = {{3, 500, 0, 0}, {0, 500, 0, 0}, {4, 19.9f, 0, 0}, {4, 500, 1, 1}, {9, 500, 1, 1}};
    for (const Row& r : rows) {
        npc._isAircraftUsed = false;
        const std::set<std::string> sent =
            Decisions(npc, r.level, r.elapsed, 300, MC_NPCHelperCtrl::kAircraft);
        EXPECT_LE(sent.size(), r.atMost) << "level " << r.level << " at " << r.elapsed;
        EXPECT_GE(sent.size(), r.atLeast) << "level " << r.level << " at " << r.elapsed;
        EXPECT_EQ(npc._isAircraftUsed, r.atLeast > 0) << "level " << r.level;
    }
}

TEST_F(NpcOpponentTest, AnAircraftThatPassesTheTimeTestIsSpentEvenWhenTheWalletIsShort) {
    MC_NPCHelperCtrl& npc = NpcVersus();
    npc._difficultyLevel = 9;
    npc._startTime = engine::Time::time() - 500;  // past every threshold
    npc._moneyResource = 0;
    npc._DecideFor(MC_NPCHelperCtrl::kAircraft);
    EXPECT_TRUE(npc._isAircraftUsed);
    std::set<std::string> seen;
    Watch(MC_NPCHelperCtrl::kAircraft, seen);
    EXPECT_TRUE(seen.empty());
    npc._moneyResource = 100000;
    npc._DecideFor(MC_NPCHelperCtrl::kAircraft);
    Watch(MC_NPCHelperCtrl::kAircraft, seen);
    EXPECT_TRUE(seen.empty());  // lost for this battle
}

TEST_F(NpcOpponentTest, GasFromLevelSixOnceAndNotBeforeThirtyFiveSeconds) {
    MC_NPCHelperCtrl& npc = NpcVersus();
    struct Row {
        int level;
        float elapsed;
        std::size_t expected;
    };
    const Row rows[] = {{5, 500, 0}, {6, 34.9f, 0}, {6, 500, 1}, {9, 500, 1}};
    for (const Row& r : rows) {
        npc._isGasUsed = false;
        const std::set<std::string> sent = Decisions(npc, r.level, r.elapsed, 300, MC_NPCHelperCtrl::kGas);
        EXPECT_EQ(sent.size(), r.expected) << "level " << r.level << " at " << r.elapsed;
    }
}

TEST_F(NpcOpponentTest, TheAircraftAimsAtAPlayerSoldierButNeverTheLastOfSeveral) {
    MC_NPCHelperCtrl& npc = NpcVersus();
    const engine::Vector3 none = npc._GetBestPositionForAircraft();
    EXPECT_EQ(none.x + none.y + none.z, 999.0f * 3);
    Add(kRifleman, false, -5);
    EXPECT_FLOAT_EQ(npc._GetBestPositionForAircraft().x, -5);  // the only one
    Add(kRifleman, false, -3);
    for (int i = 0; i < 20; ++i)
        EXPECT_FLOAT_EQ(npc._GetBestPositionForAircraft().x, -5);
}

TEST_F(NpcOpponentTest, TrenchesOpenFromTheFarEndThenOnePassOpensNothingAndItStartsOver) {
    MC_NPCHelperCtrl& npc = NpcVersus();
    ASSERT_EQ(scene->stage->TrenchCount(), 3);
    std::vector<int> opened;
    for (int i = 0; i < 6; ++i) {
        npc._DecideFor(MC_NPCHelperCtrl::kOpenTrench);
        opened.push_back(npc._lastOpenedTrenchIndex);
    }
    EXPECT_EQ(opened, (std::vector<int>{2, 1, 0, 3, 2, 1}));
}

TEST_F(NpcOpponentTest, AUnitAtItsMaximumIsSkippedWithoutSpending) {
    MC_NPCHelperCtrl& npc = NpcVersus();
    items->maxCounts.Set(58, 1);
    Add(58, true, 6);
    npc._moneyResource = 500;
    npc._DecideFor(58);
    EXPECT_EQ(npc._moneyResource, 500);
    EXPECT_EQ(scene->GetEnemyUnitCount(58), 1);
    // Below its maximum it is paid and dropped at the lane's far end, walking.
    npc._DecideFor(MC_NPCHelperCtrl::kSoldier);
    EXPECT_EQ(npc._moneyResource, 500 - Record(MC_NPCHelperCtrl::kSoldier).cost.cost);
    ASSERT_EQ(scene->GetEnemyUnitCount(MC_NPCHelperCtrl::kSoldier), 1);
    const SceneItemBaseCtrl* soldier =
        scene->GetSceneItemEnemyByInstanceId(std::to_string(scene->_instanceIdCounter - 1));
    ASSERT_NE(soldier, nullptr);
    EXPECT_FLOAT_EQ(soldier->GetPosition().x, 8);
    EXPECT_TRUE(soldier->WalkHelper->walkStarted || !soldier->finishedEntry);
    // Short of money, nothing.
    npc._moneyResource = 1;
    npc._DecideFor(MC_NPCHelperCtrl::kSoldier);
    EXPECT_EQ(scene->GetEnemyUnitCount(MC_NPCHelperCtrl::kSoldier), 1);
}

TEST_F(NpcOpponentTest, AfterThePlayersGasAWeakOpponentOnlyEarnsAndAStrongOneMasks) {
    MC_NPCHelperCtrl& npc = NpcVersus();
    scene->OnGasAttackStarted(false);
    EXPECT_TRUE(npc.isMaskNeeded);

    // Level 0: every decision is a mask decision it may not take; income 25 once 3.2 s have passed,
    // tested at the half-second steps from 2 s on (2.0, 2.5, 3.0, 3.5: the first at 3.5 s).
    npc._difficultyLevel = 0;
    const int enemies = scene->enemyUnitsPooler.ActiveCount();
    host->RunFor(3.4f);
    EXPECT_EQ(npc._moneyResource, MC_NPCHelperCtrl::kStartMoney);
    host->RunFor(0.2f);
    EXPECT_EQ(npc._moneyResource, MC_NPCHelperCtrl::kStartMoney + 25);
    host->RunFor(20);
    EXPECT_EQ(scene->enemyUnitsPooler.ActiveCount(), enemies);
    EXPECT_FALSE(npc._isMaskActivated);

    // Level 3 masks at its next decision, its units with it, for the mask's duration.
    SceneItemBaseCtrl& enemy = Add(kRifleman, true, 6);
    npc._difficultyLevel = 3;
    host->RunFor(0.6f);
    EXPECT_TRUE(npc._isMaskActivated);
    EXPECT_TRUE(enemy.isMaskActivated);
    host->RunFor(Record(68).specialItemDuration);
    EXPECT_FALSE(enemy.isMaskActivated && !npc._isMaskActivated);
}

TEST_F(NpcOpponentTest, EnemyUnitsWalkThroughTrenchesBehindTheOpponentsFront) {
    // With the older commander switched in, the stage opens no trench behind the enemy's front by
    // itself: only the versus rule lets the unit walk on.
    Config::newAISystem = false;
    Record(kRifleman).runAndHit = false;  // the rule is for units that stop in trenches
    NpcVersus();
    versus->DestroyQuickGame();  // no decisions meanwhile: they would move the front
    // The enemy holds trench 0: trenches 1 and 2 lie behind its front.
    scene->stage->occuppiedTrenchEnemy = 0;
    SceneItemBaseCtrl& enemy = Add(kRifleman, true, 8);
    enemy.WalkHelper->StartWalk();
    ASSERT_TRUE(host->RunUntil([&] { return enemy.isInTrench || enemy.GetPosition().x < -5; }, 60 * 60));
    EXPECT_TRUE(enemy.isInTrench);
    EXPECT_EQ(enemy.currentTrenchIndex, 0);
}

TEST_F(NpcOpponentTest, DestroyingTheQuickGameStopsMatchmakingAndDecisions) {
    scene->UnloadMission();
    versus->InitNPCMultiplayer();
    versus->CreateQuickGame(Data::MultiplayerMode::NPC, true);
    versus->DestroyQuickGame();
    host->RunFor(5);
    EXPECT_FALSE(scene->warStarted);

    MC_NPCHelperCtrl& npc = NpcVersus();
    host->RunFor(3);
    const int money = npc._moneyResource;
    versus->DestroyQuickGame();
    host->RunFor(10);
    EXPECT_EQ(npc._moneyResource, money);
}

}  // namespace
}  // namespace versus_test
