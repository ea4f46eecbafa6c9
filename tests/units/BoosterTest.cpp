// Booster packs used in a running battle (mission 5 of the units' lane harness): how long each stays in
// force by its upgrade level, in game time; the stock they are paid from; the reinforcement's draw under
// the shared seed; and that a pack's end belongs to the battle it was used in.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "battle/SceneController.hpp"
#include "data/LevelRecords.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/time/Random.hpp"
#include "engine/ui/graphics/Text.hpp"
#include "ui/MessageLogItemCtrl.hpp"
#include "units/UnitHarness.hpp"

namespace units_test {
namespace {

constexpr int kProduction = 106;
constexpr int kShield = 107;
constexpr int kAttack = 108;
constexpr int kReinforcement = 658;
constexpr int kHeavyTank = 295;
// The ids a draw may return. The limits of 400 and 600 in the draw test rest on there being eight
// of them.
const std::vector<int> kPool = {57, 60, 59, 252, 264, 263, 297, 295};

// Packs are dropped through the scene and judged by what that leaves behind: the active flag, the
// stock in the store, the lines in the message log and the units counted as used. A pack that is
// still in force is refused, so a test that drops the same pack again first runs past its end or
// starts a new battle.
class BoosterTest : public UnitHarness {
protected:
    // A refusal writes a line to the message log, which needs the line's template and a container
    // to put it in. LogLines reads that same container.
    void SetUp() override {
        UnitHarness::SetUp();
        MessageLogItemCtrl::RegisterTemplate();
        ui->MessageLogContainer = &engine::GameObject::Create("MessageLogContainer");
    }
    // Gives the live record, not a copy, so a duration changed here is the one the scene uses. The
    // id must exist, as the lookup is dereferenced unchecked.
    Data::BoosterPackItemData& Pack(int id) { return *items->GetBoosterPackItem(id); }
    // Texts come in child order, so index 0 is the top of the log. Lines already marked for
    // destruction are left out.
    std::vector<std::string> LogLines() const {
        std::vector<std::string> out;
        for (engine::GameObject* line : ui->MessageLogContainer->children())
            if (!line->isPendingDestroy())
                out.push_back(line->GetComponent<MessageLogItemCtrl>()->Text->text());
        return out;
    }
    // The units that came onto the player's side since `before` (used counts by id).
    std::map<int, int> Arrived(const Data::IntMap& before) const {
        // Used counts add up over the whole battle, so arrivals are the difference from the
        // snapshot: 3 before and 5 now gives 2. An id missing from the snapshot counts from 0, and
        // unchanged ids are left out.
        std::map<int, int> out;
        for (const auto& [id, count] : scene->usedItems)
            if (const int added = count - before.Get(id, 0); added > 0) out[id] = added;
        return out;
    }
    // Adds up the counts and not the number of ids, because one draw can bring a unit twice: {57:
    // 2, 60: 1, 59: 1} is 4 units.
    static int Total(const std::map<int, int>& counts) {
        int total = 0;
        for (const auto& [id, count] : counts)
            total += count;
        return total;
    }
};

TEST_F(BoosterTest, APackStaysInForceForItsLevelDurationInGameTime) {
    struct Case {
        float duration, durationMax;
        int level;
        float seconds;
    };
    // The time grows evenly from duration at level 0 to durationMax at level 10: level 5 of 10..30
    // gives 10 + 20 * 5 / 10 = 20. Level 3 of 10..15 comes to 11.5 and is expected as 11, so the
    // fraction is dropped.
    const Case cases[] = {{10, 30, 0, 10}, {10, 30, 5, 20}, {10, 30, 10, 30}, {10, 15, 3, 11}};
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " of " + std::to_string(c.duration) + ".." +
                     std::to_string(c.durationMax));
        Pack(kAttack).duration = c.duration;
        Pack(kAttack).durationMax = c.durationMax;
        store->SetBoosterLevel(kAttack, c.level);
        store->SetBoosterCount(kAttack, 1);
        ASSERT_TRUE(scene->DropBoosterPacks(kAttack));
        EXPECT_TRUE(scene->IsUsingBoosterPack(kAttack));
        // Samples 0.1 s before and 0.1 s after the end, which pins it down without relying on the
        // exact frame. Running past the end also lets the next case drop the same pack.
        host->RunFor(c.seconds - 0.1f);
        EXPECT_TRUE(scene->isAttack2XBoosterPackActive);
        host->RunFor(0.2f);
        EXPECT_FALSE(scene->isAttack2XBoosterPackActive);
    }
}

TEST_F(BoosterTest, EachPackHasItsOwnFlagAndOtherIdsSetNone) {
    for (int id : {kProduction, kShield, kAttack, kReinforcement}) {
        store->SetBoosterCount(id, 1);
        EXPECT_TRUE(scene->DropBoosterPacks(id));
    }
    EXPECT_TRUE(scene->isProduction2XBoosterPackActive);
    EXPECT_TRUE(scene->isShieldBoosterPackActive);
    EXPECT_TRUE(scene->isAttack2XBoosterPackActive);
    EXPECT_TRUE(scene->isReinforcementBoosterPackActive);
    // An id outside the four packs must answer false although all four flags are on.
    EXPECT_FALSE(scene->IsUsingBoosterPack(151));
    const auto used = Lines("analytics.Track ");
    EXPECT_NE(std::find(used.begin(), used.end(), "analytics.Track " + Pack(kShield).name), used.end());
}

// Three drops of one pack end differently. The first is paid and takes the stock from 1 to 0, the
// second is refused without a message because the pack is still running, and the third is refused
// for lack of stock. The pack must run out before the third, or the second refusal would simply
// repeat.
TEST_F(BoosterTest, ThePacksComeFromTheStockAndTheLastOneIsFollowedByARefusal) {
    EXPECT_EQ(store->GetBoosterCount(kShield), 2) << "a player who never set the count has two";
    store->SetBoosterCount(kShield, 1);
    bool succeeded = false;
    EXPECT_TRUE(scene->DropBoosterPacks(kShield, [&] { succeeded = true; }));
    EXPECT_TRUE(succeeded);
    EXPECT_EQ(store->GetBoosterCount(kShield), 0);
    EXPECT_FALSE(scene->DropBoosterPacks(kShield)) << "still in force: not paid twice";
    EXPECT_TRUE(LogLines().empty());
    host->RunFor(Pack(kShield).GetLevelDuration() + 0.5f);
    ASSERT_FALSE(scene->isShieldBoosterPackActive);

    // None left: the refusal goes to the top of the message log in red, and nothing else happens.
    ui->ShowMessageLog("Reached maximum!", {1, 1, 0, 1}, false);
    // Reset because the first drop left it true.
    succeeded = false;
    EXPECT_FALSE(scene->DropBoosterPacks(kShield, [&] { succeeded = true; }));
    EXPECT_FALSE(succeeded);
    EXPECT_FALSE(scene->isShieldBoosterPackActive);
    EXPECT_EQ(store->GetBoosterCount(kShield), 0);
    // The line logged beforehand is there to show that the refusal is placed above it.
    EXPECT_EQ(LogLines(), (std::vector<std::string>{"No Items remaining !", "Reached maximum!"}));
    auto* line = ui->MessageLogContainer->GetChild(0)->GetComponent<MessageLogItemCtrl>();
    EXPECT_EQ(line->Text->color(), (engine::Color{1, 0, 0, 1}));
}

TEST_F(BoosterTest, PausingTheBattleKeepsTheShieldOnForThePausedTime) {
    // Equal limits make the duration 10 s at any upgrade level.
    Pack(kShield).duration = 10;
    Pack(kShield).durationMax = 10;
    ASSERT_TRUE(scene->DropBoosterPacks(kShield));
    host->RunFor(5);
    scene->Pause(true);
    host->RunFor(20);
    EXPECT_TRUE(scene->isShieldBoosterPackActive);
    scene->Pause(false);
    // With the 5 s before the pause this makes 9.9 s of game time, the 20 paused seconds not
    // counted. The next 0.2 s crosses the 10 s mark.
    host->RunFor(4.9f);
    EXPECT_TRUE(scene->isShieldBoosterPackActive);
    host->RunFor(0.2f);
    EXPECT_FALSE(scene->isShieldBoosterPackActive);
}

// Both packs are left after 6 of the production pack's 10 seconds. A timer carried over would fire
// 4 s into the second battle, so the flag is checked at 6 s, when only the new timer should count,
// and again at 10.1 s.
TEST_F(BoosterTest, APackLeftRunningInAQuitBattleDoesNotCutShortTheSamePackInTheNextOne) {
    Pack(kProduction).duration = 10;
    Pack(kProduction).durationMax = 10;
    // Each pack is paid for twice in this test. The production pack gets by on the two a new
    // player has.
    store->SetBoosterCount(kReinforcement, 5);
    ASSERT_TRUE(scene->DropBoosterPacks(kProduction));
    ASSERT_TRUE(scene->DropBoosterPacks(kReinforcement));
    host->RunFor(6);
    scene->UnloadMission();
    Load(5);
    EXPECT_FALSE(scene->isProduction2XBoosterPackActive);
    EXPECT_FALSE(scene->isReinforcementBoosterPackActive) << "its end went with the battle it ran in";
    ASSERT_TRUE(scene->DropBoosterPacks(kProduction));
    ASSERT_TRUE(scene->DropBoosterPacks(kReinforcement)) << "usable again in the new battle";
    host->RunFor(6);
    EXPECT_TRUE(scene->isProduction2XBoosterPackActive) << "the first battle's timer would have ended here";
    host->RunFor(4.1f);
    EXPECT_FALSE(scene->isProduction2XBoosterPackActive);
}

TEST_F(BoosterTest, TheReinforcementDrawNeverGivesAUnitThreeTimesAndCoversThePoolEvenly) {
    // A fixed seed repeats the same draws in each run, so the limits on the counts cannot fail by
    // chance now and then.
    engine::Random::InitState(battle_test::kSeed);
    std::map<int, int> firstPicks;
    int doubles = 0;
    // 4000 draws over eight ids give 500 first picks each with a standard deviation of about 21,
    // so the limits of 100 either way are nearly five deviations out.
    constexpr int kDraws = 4000;
    for (int n = 0; n < kDraws; ++n) {
        const std::vector<int> units = SceneController::DrawReinforcementUnits();
        ASSERT_EQ(units.size(), 4u);
        std::map<int, int> counts;
        for (int id : units) {
            ASSERT_NE(std::find(kPool.begin(), kPool.end(), id), kPool.end()) << id;
            ++counts[id];
        }
        for (const auto& [id, count] : counts) {
            ASSERT_LE(count, 2) << "unit " << id << " in draw " << n;
            // Adds one for each pair, so a draw of 57, 57, 60, 60 adds two.
            doubles += count == 2;
        }
        // Only the first pick is counted, since the limit of two can bar a unit from later picks.
        ++firstPicks[units.front()];
    }
    // The first pick is uniform over the eight ids (expected 500 each), and pairs do occur.
    ASSERT_EQ(firstPicks.size(), kPool.size());
    for (const auto& [id, count] : firstPicks) {
        EXPECT_GT(count, 400) << id;
        EXPECT_LT(count, 600) << id;
    }
    EXPECT_GT(doubles, 0);
}

TEST_F(BoosterTest, TheFirstReinforcementEverAlwaysBringsTheHeavyTank) {
    // Seeds whose four draws do and do not include the heavy tank, found under the shared generator.
    int withTank = -1, withoutTank = -1;
    // Runs until it has a seed of each kind. A later seed of a kind already found replaces the
    // earlier one, which does no harm as either will do. If a kind never turns up, its -1 stays
    // and the assertions below stop the test.
    for (int seed = 1; seed < 200 && (withTank < 0 || withoutTank < 0); ++seed) {
        engine::Random::InitState(seed);
        const auto units = SceneController::DrawReinforcementUnits();
        const bool tank = std::find(units.begin(), units.end(), kHeavyTank) != units.end();
        (tank ? withTank : withoutTank) = seed;
    }
    ASSERT_GE(withTank, 0);
    ASSERT_GE(withoutTank, 0);

    struct Case {
        const char* what;
        int seed;
        bool firstEver;
        int units;
    };
    const Case cases[] = {
        {"first use, no tank drawn: a fifth unit, the tank", withoutTank, true, 5},
        {"first use, tank drawn: four", withTank, true, 4},
        {"later use, no tank drawn: four", withoutTank, false, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The stored flag says that a first use has already happened, hence the negation. After
        // the drop it must read true in each case.
        store->SetData("reinf_markv_initiated_first_try", !c.firstEver);
        store->SetBoosterCount(kReinforcement, 1);
        // A copy, because the drop changes the scene's counts in place.
        const Data::IntMap before = scene->usedItems;
        // Seeded right before the drop so that it repeats the draw found for this seed above. Any
        // use of the generator in between would shift it.
        engine::Random::InitState(c.seed);
        ASSERT_TRUE(scene->DropBoosterPacks(kReinforcement));
        const std::map<int, int> arrived = Arrived(before);
        EXPECT_EQ(Total(arrived), c.units);
        if (c.firstEver) {
            EXPECT_GE(arrived.count(kHeavyTank), 1u);
        }
        EXPECT_TRUE(store->GetDataBool("reinf_markv_initiated_first_try", false));
        // The pack has to end here, or the next case's drop would be refused.
        host->RunFor(Pack(kReinforcement).GetLevelDuration() + 0.5f);
        ASSERT_FALSE(scene->isReinforcementBoosterPackActive);
    }
}

}  // namespace
}  // namespace units_test
