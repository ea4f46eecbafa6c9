// What the orchestrator does with a death (resources, the money-bonus bank, the quest goal, the
// commander's notice, the battle's intensity) and the queries beside it (instance ids, front units, the
// backdrop), over the units' lane harness with a battle of mission 5 running.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/StageItemBgPrefabCtrl.hpp"
#include "common/Config.hpp"
#include "data/BattleRecords.hpp"
#include "data/CalendarRecords.hpp"
#include "engine/core/Transform.hpp"
#include "units/ItemIds.hpp"
#include "units/UnitHarness.hpp"

namespace units_test {
namespace {

constexpr int kCourage = 151;
constexpr int kRage = 152;
constexpr int kCoins = 148;

// Each test scripts what a rifleman yields, kills units at chosen positions, then reads the
// scene's bank, wallet and unit lists straight afterwards. Yields and Threshold change shared item
// data and scene state, so a test sets them before the kill that depends on them.
class KillTest : public UnitHarness {
protected:
    void SetUp() override {
        UnitHarness::SetUp();
        // The units must stay at the x they are given, because the bonus and front-unit tests
        // compare exact positions.
        for (int id : {kRifleman, kOfficer, kArmoredCar})
            Record(id).isWalkable = false;
    }
    // The rifleman's record yields these (resource id, count) when it dies.
    void Yields(std::vector<std::pair<int, int>> entries) {
        // The two lists run in parallel: entry i of the counts belongs to entry i of the
        // resources. They are therefore cleared and filled together, and an empty argument leaves
        // a rifleman that yields nothing.
        Data::SceneItemData& record = Record(kRifleman);
        record.gainResources.clear();
        record.gainResourceCounts.clear();
        for (const auto& [resource, count] : entries) {
            record.gainResources.push_back(items->GetResourceItem(resource));
            record.gainResourceCounts.push_back(count);
        }
    }
    void KillEnemy(float x = 0) { Add(kRifleman, true, x).Kill(); }
    // The bonus is looked up among the player's units, although an enemy's death places it.
    int Bonuses() const { return scene->GetUserUnitCount(ItemIds::MONEY_BONUS); }
    SceneItemBaseCtrl* Bonus() const {
        const auto found = scene->GetUserUnits(ItemIds::MONEY_BONUS);
        return found.empty() ? nullptr : found.front();
    }
    // Leaves the bank one short of the limit, so the first paying kill crosses it: with 30 the
    // bank starts at 29, and a yield of 5 takes it to 34.
    void Threshold(int value) {
        items->moneyBonusThresholdLimit = value;
        scene->_gainedMoneyFromUnits = value - 1;  // as each battle starts
    }
};

TEST_F(KillTest, TheBankPlacesOneBonusPerThresholdCrossedAndCollectingEmptiesIt) {
    Threshold(30);
    Yields({{kCourage, 5}});
    const int courage = scene->currentCouragePoints();
    KillEnemy();
    EXPECT_EQ(scene->_gainedMoneyFromUnits, 34);
    EXPECT_EQ(Bonuses(), 1);
    KillEnemy();
    EXPECT_EQ(scene->_gainedMoneyFromUnits, 39);
    EXPECT_EQ(Bonuses(), 1) << "no second bonus while one lies uncollected";
    EXPECT_EQ(scene->currentCouragePoints(), courage) << "kills bank courage, they never pay it";

    ASSERT_NE(Bonus(), nullptr);
    Bonus()->Kill();  // collected
    // Collecting sets the bank to 0 instead of subtracting the threshold, so the 9 banked above 30
    // are lost and the next bonus needs a full 30 again.
    EXPECT_EQ(scene->_gainedMoneyFromUnits, 0);
    for (int i = 0; i < 5; ++i)
        KillEnemy();
    EXPECT_EQ(Bonuses(), 0) << "25 banked";
    KillEnemy();
    EXPECT_EQ(Bonuses(), 1) << "30 banked: the next bonus";
}

TEST_F(KillTest, MissionOneNeverPlacesABonus) {
    Threshold(30);
    Yields({{kCourage, 5}});
    // Set after the load, so the battle is still mission 5's and just the mission number differs.
    // Ten kills of 5 on top of the starting 29 give the 79 below.
    scene->currentMission = 1;
    for (int i = 0; i < 10; ++i)
        KillEnemy();
    EXPECT_EQ(Bonuses(), 0);
    EXPECT_EQ(scene->_gainedMoneyFromUnits, 79) << "the bank only grows";
}

// A bonus needs the bank to go from below the limit to the limit or above. It starts at -1 here,
// so the first kill crosses 0 (-1 to 4). Collecting resets it to 0, which is already at the limit,
// so no later kill can cross it.
TEST_F(KillTest, AThresholdOfZeroPlacesOneBonusOnlyEver) {
    Threshold(0);
    Yields({{kCourage, 5}});
    KillEnemy();
    ASSERT_EQ(Bonuses(), 1);
    Bonus()->Kill();
    for (int i = 0; i < 5; ++i)
        KillEnemy();
    EXPECT_EQ(Bonuses(), 0) << "the bank never lies below 0 again";
}

TEST_F(KillTest, TheBonusLiesTowardThePlayerButNotOnTheStartPoint) {
    Threshold(30);
    Yields({{kCourage, 5}});
    const float start = kPoints[0];
    struct Case {
        // The bonus lands 0.75 nearer the player than the kill: 2 gives 1.25. From start + 0.9
        // that would be start + 0.15, too near the start point, so it is moved to start + 0.5.
        // From start + 1.2 it is start + 0.45, which is far enough and stays.
        float killedAt;
        float bonusAt;
    } cases[] = {{2, 1.25f}, {start + 0.9f, start + 0.5f}, {start + 1.2f, start + 0.45f}};
    for (const Case& c : cases) {
        // Each case needs its own crossing of 30, and the previous bonus has to be gone, hence the
        // reset here and the unload at the end of the pass.
        scene->_gainedMoneyFromUnits = 29;
        KillEnemy(c.killedAt);
        SceneItemBaseCtrl* bonus = Bonus();
        ASSERT_NE(bonus, nullptr) << c.killedAt;
        EXPECT_NEAR(bonus->currentPositionX(), c.bonusAt, 1e-5f) << c.killedAt;
        bonus->Unload();
    }
}

TEST_F(KillTest, RageGoesStraightIntoTheWalletCappedOtherResourcesYieldNothing) {
    items->GetResourceItem(kRage)->max = 100;
    // 98 + 3 would be 101, so the result shows the cap of 100.
    scene->SetCurrentRagePoints(98);
    Yields({{kRage, 3}, {kCoins, 50}});
    const int bank = scene->_gainedMoneyFromUnits;
    const int coins = store->coinCount();
    KillEnemy();
    EXPECT_EQ(scene->currentRagePoints(), 100);
    EXPECT_EQ(scene->_gainedMoneyFromUnits, bank);
    EXPECT_EQ(store->coinCount(), coins);
}

TEST_F(KillTest, ADeathCountsOnceAndOnlyEnemiesCountForTheQuest) {
    items->GetResourceItem(kRage)->max = 100;
    scene->SetCurrentRagePoints(0);
    Yields({{kRage, 3}});
    int questId = -1;
    // Takes the last matching quest, since the loop doesn't stop at the first.
    for (int id : items->GetAllQuestItems())
        if (items->GetQuestItem(id)->linkedQuestGoalId == static_cast<int>(Data::QuestGoals::DESTROY_ENEMY) &&
            items->GetQuestItem(id)->linkedQuestGoalValue > 2)
            questId = id;
    ASSERT_NE(questId, -1) << "the shipped quests count enemies destroyed";
    const int before = store->GetQuestValue(questId);

    SceneItemBaseCtrl& enemy = Add(kRifleman, true, 0);
    // The repeated kill and the hit on the dead unit must change nothing: rage stays at 3, not 6
    // or 9, and the quest moves by one.
    enemy.Kill();
    enemy.Kill();
    enemy.OnReceiveHit(50.0f);
    EXPECT_EQ(scene->currentRagePoints(), 3);
    EXPECT_EQ(store->GetQuestValue(questId), before + 1);
    Add(kRifleman, false, 0).Kill();
    EXPECT_EQ(store->GetQuestValue(questId), before + 1) << "a player unit's death is no quest kill";
    EXPECT_EQ(scene->currentRagePoints(), 3) << "nor does it pay the player";
}

TEST_F(KillTest, TheTimedCommanderHearsOfEveryDeathWhenItIsSwitchedOn) {
    items->GetResourceItem(kRage)->max = 100;
    Yields({{kRage, 4}});
    for (const bool on : {true, false}) {
        Config::newAISystem = on;
        // Reset on each pass, so the second one can't pass or fail on the 4 points left from the
        // first.
        commander->currentRagePoints = 0;
        Add(kRifleman, false, 0).Kill();  // a player unit: the commander's kill
        EXPECT_EQ(commander->currentRagePoints, on ? 4 : 0) << (on ? "on" : "off");
    }
}

TEST_F(KillTest, TheBattleIsIntenseFromMissionThreeWhenEitherEndIsHeld) {
    StageItemBaseCtrl& lane = *scene->stage;
    const int last = lane.TrenchCount() - 1;
    ASSERT_EQ(last, 2);
    // Trenches count from 0 on the player's side. In these cases -1 stands for a player holding
    // none and 999 for an enemy holding none. The battle is intense when the enemy holds trench 0
    // and the player none, or the player holds the last one, 2, and the enemy none.
    struct Case {
        int mission;
        int player, enemy;
        bool intense;
    } cases[] = {
        {2, -1, 0, false}, {2, 2, 999, false},  // never in missions 1 and 2
        {3, -1, 0, true},  {3, -1, 1, false},  {3, 0, 0, false}, {3, 2, 999, true}, {3, 1, 2, false},
    };
    for (const Case& c : cases) {
        scene->currentMission = c.mission;
        lane.occuppiedTrench = c.player;
        lane.occuppiedTrenchEnemy = c.enemy;
        // Starts from the opposite value, so a refresh that writes nothing fails the case.
        scene->isGameplayIntense = !c.intense;
        scene->RefreshGameplayIntesityStatus();
        EXPECT_EQ(scene->isGameplayIntense, c.intense) << c.mission << " " << c.player << " " << c.enemy;
    }
    // A death refreshes it.
    scene->currentMission = 3;
    lane.occuppiedTrench = 2;
    lane.occuppiedTrenchEnemy = 999;
    scene->isGameplayIntense = false;
    KillEnemy(6);
    EXPECT_TRUE(scene->isGameplayIntense);
}

TEST_F(KillTest, AWreckedVehicleStillHoldsItsSidesFront) {
    // The player's front is the unit with the largest x. The soldier at 3 would lead the tank at
    // 1, but a dead soldier drops out while a wrecked vehicle still counts.
    SceneItemBaseCtrl& tank = Add(kArmoredCar, false, 1);
    SceneItemBaseCtrl& soldier = Add(kRifleman, false, 3);
    tank.Kill();
    soldier.Kill();
    EXPECT_EQ(scene->GetFrontUnitUser(), &tank);
    Add(ItemIds::MONEY_BONUS, false, 5);
    EXPECT_EQ(scene->GetFrontUnitUser(), &tank) << "the money bonus is no front";

    EXPECT_EQ(scene->GetFrontUnitEnemy(), nullptr);
    SceneItemBaseCtrl& first = Add(kRifleman, true, 2);
    SceneItemBaseCtrl& tie = Add(kOfficer, true, 2);
    EXPECT_EQ(scene->GetFrontUnitEnemy(), &first) << "the first met wins a tie";
    Record(kOfficer).dragAndDrop = true;
    // For the enemy the smallest x leads, so at -1 this officer would be the front if its record
    // weren't marked drag-and-drop.
    tie.SetPosition({-1, 0, 0});
    EXPECT_EQ(scene->GetFrontUnitEnemy(), &first) << "drag-and-drop items are no front";
    SceneItemBaseCtrl& wreck = Add(kArmoredCar, true, 0);
    wreck.Kill();
    EXPECT_EQ(scene->GetFrontUnitEnemy(), &wreck);
}

TEST_F(KillTest, InstanceIdsRunForTheProcessAndFindOnlyLivingItems) {
    Yields({});  // no money bonus takes an id in between
    const int next = scene->_instanceIdCounter;
    SceneItemBaseCtrl& enemy = Add(kRifleman, true, 0);
    SceneItemBaseCtrl& player = Add(kRifleman, false, 0);
    EXPECT_EQ(enemy.instanceId, std::to_string(next));
    EXPECT_EQ(player.instanceId, std::to_string(next + 1));
    EXPECT_EQ(scene->GetSceneItemEnemyByInstanceId(enemy.instanceId), &enemy);
    EXPECT_EQ(scene->GetSceneItemUserByInstanceId(enemy.instanceId), nullptr) << "the other side's pool";
    EXPECT_EQ(scene->GetSceneItemEnemyByInstanceId(enemy.instanceId + " "), nullptr) << "exact text";
    enemy.Kill();
    EXPECT_EQ(scene->GetSceneItemEnemyByInstanceId(enemy.instanceId), nullptr) << "waiting to unload";
    scene->UnloadMission();
    Load(5);
    // The two ids taken before the unload were next and next + 1, so next + 2 also shows that
    // loading the battle used none.
    EXPECT_EQ(Add(kRifleman, true, 0).instanceId, std::to_string(next + 2)) << "not reset between battles";
}

TEST_F(KillTest, AnEmptyBackdropNameShowsTheSecondBackdropAndAnUnknownOneNone) {
    scene->ActivateStageItemBG("");
    ASSERT_NE(scene->GetActivatedStageItemBg(), nullptr);
    EXPECT_EQ(scene->GetActivatedStageItemBg()->gameObject().name(), "BG_2");
    engine::GameObject& second = scene->GetActivatedStageItemBg()->gameObject();
    scene->ActivateStageItemBG("BG_1");
    EXPECT_FALSE(second.activeSelf()) << "the one in use is hidden";
    EXPECT_EQ(scene->GetActivatedStageItemBg()->gameObject().name(), "BG_1");
    engine::GameObject& first = scene->GetActivatedStageItemBg()->gameObject();
    // The lookup fails only after the current backdrop has been hidden, so an unknown name leaves
    // the scene with none instead of keeping the old one.
    scene->ActivateStageItemBG("NoSuchBackdrop");
    EXPECT_EQ(scene->GetActivatedStageItemBg(), nullptr);
    EXPECT_FALSE(first.activeSelf());
}

}  // namespace
}  // namespace units_test
