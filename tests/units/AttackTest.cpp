// The attack helper over the lane harness: the shot timers, whom a unit picks, who may fire at all, two
// lines meeting, and a one-on-one fight that ends the same way under one seed.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "UnitHarness.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/TextRenderer.hpp"
#include "engine/time/Random.hpp"
#include "engine/time/Time.hpp"
#include "units/ItemIds.hpp"
#include "units/SceneItemAttackHelperCtrl.hpp"
#include "units/SceneItemUICtrl.hpp"
#include "units/SceneItemWalkHelperCtrl.hpp"

namespace units_test {
namespace {

class AttackTest : public UnitHarness {
protected:
    // An item that stands where it is placed and lives through any number of hits.
    SceneItemBaseCtrl& Post(int itemId, bool isEnemy, float x, int health = 100000) {
        SceneItemBaseCtrl& item = Add(itemId, isEnemy, x);
        item.healthPoints = health;
        item.fullHealthPoints = health;
        return item;
    }
    // A record that cannot walk and fires every `hitSpeed` seconds with no burst limit.
    void Gunner(int itemId, float hitSpeed = 1) {
        Data::SceneItemData& record = Record(itemId);
        record.isWalkable = false;
        record.hitSpeed = hitSpeed;
        record.hitTime = 1000;
        record.cooldownTime = 0;
        record.attackFXs.reset();
        record.attackAffinity = {};
        record.initialShieldTime = 0;
    }
    void Target(int itemId) {
        Data::SceneItemData& record = Record(itemId);
        record.isWalkable = false;
        record.hitPoints = 0;  // never fires back
        record.hitPointsMax = 0;
        record.initialShieldTime = 0;
    }
    static int Lost(const SceneItemBaseCtrl& item) { return item.fullHealthPoints - item.healthPoints; }
};

TEST_F(AttackTest, ABurstOfThreeSecondsThenARestOfTwo) {
    host->SetStep(0.125f);  // exact in binary: the timers add up without rounding
    Gunner(kRifleman);
    Record(kRifleman).hitTime = 3;
    Record(kRifleman).cooldownTime = 2;
    Target(kOfficer);
    SceneItemBaseCtrl& gunner = Add(kRifleman, false, 0);
    gunner.hitPoints = 1;
    SceneItemBaseCtrl& target = Post(kOfficer, true, 1);

    std::vector<float> shots;
    int lost = 0;
    for (int frame = 0; frame < 80; ++frame) {
        host->Frame();
        if (Lost(target) != lost) {
            lost = Lost(target);
            shots.push_back(engine::Time::time());
        }
    }
    ASSERT_GE(shots.size(), 6u);
    const float first = shots.front();
    // Once a second; the shot in the frame the burst ends (3 s) starts the next burst at once; the rest
    // runs 3 to 5 and its last frame fires nothing; that burst ends at 6 and rests until 8.
    const float expected[] = {0, 1, 2, 3, 5.125f, 8.125f};
    for (std::size_t i = 0; i < std::size(expected); ++i)
        EXPECT_FLOAT_EQ(shots[i] - first, expected[i]) << "shot " << i;
}

TEST_F(AttackTest, AffinityDecidesTheTargetAndTiesGoToTheHigherSlot) {
    constexpr int kMachineGunner = 59;
    Gunner(kRifleman, 0.5f);
    Target(kOfficer);
    Target(kMachineGunner);
    struct Case {
        int officerRank;  // -1: no entry
        int gunnerRank;   // -1: no entry
        bool officerHit;  // the officer (placed first, lower slot) takes the hits
        bool gunnerHit;
    } cases[] = {
        {5, -1, true, false},                           // the ranked one, though the other is met first
        {-1, 5, false, true},     {5, 5, false, true},  // equal ranks: the higher slot is met first
        {3, 5, true, false},                            // the lower rank
        {100, -1, false, true},                         // a rank of 100 never targets
        {100, 100, false, false},
    };
    for (const Case& c : cases) {
        Data::SceneItemData& record = Record(kRifleman);
        record.attackAffinity = {};
        if (c.officerRank >= 0) record.attackAffinity.Add(kOfficer, c.officerRank);
        if (c.gunnerRank >= 0) record.attackAffinity.Add(kMachineGunner, c.gunnerRank);
        SceneItemBaseCtrl& officer = Post(kOfficer, true, 1);
        SceneItemBaseCtrl& machineGunner = Post(kMachineGunner, true, 1);
        SceneItemBaseCtrl& gunner = Add(kRifleman, false, 0);
        host->RunFor(2.1f);
        const std::string label = std::to_string(c.officerRank) + "/" + std::to_string(c.gunnerRank);
        EXPECT_EQ(Lost(officer) > 0, c.officerHit) << label;
        EXPECT_EQ(Lost(machineGunner) > 0, c.gunnerHit) << label;
        EXPECT_EQ(gunner.AttackHelper->isAttacking, c.officerHit || c.gunnerHit) << label;
        for (SceneItemBaseCtrl* item : {&officer, &machineGunner, &gunner})
            item->Unload();
    }
}

TEST_F(AttackTest, AttackersFiringInOneFrameSpreadOverTargetsNotAimedAt) {
    Gunner(kRifleman, 10);
    Target(kOfficer);
    host->RunFor(1.5f);  // past the first second, so a target never aimed at counts as fresh
    std::vector<SceneItemBaseCtrl*> targets;
    for (int i = 0; i < 3; ++i)
        targets.push_back(&Post(kOfficer, true, 1));
    for (int i = 0; i < 3; ++i)
        Add(kRifleman, false, 0).hitPoints = 1;
    host->Frames(2);
    for (const SceneItemBaseCtrl* target : targets)
        EXPECT_EQ(Lost(*target), 1) << "each target is the fresh pick of exactly one attacker";

    // Marked targets stay marked for a second: a fourth attacker now picks the one waiting longest.
    SceneItemBaseCtrl& late = Add(kRifleman, false, 0);
    late.hitPoints = 1;
    host->Frames(2);
    int total = 0;
    for (const SceneItemBaseCtrl* target : targets)
        total += Lost(*target);
    EXPECT_EQ(total, 4);
}

TEST_F(AttackTest, WhoIsInFrontAndWhoMayFire) {
    Gunner(kRifleman);
    Gunner(kOfficer);
    struct Case {
        const char* label;
        float playerX, enemyX;
        bool playerFires, enemyFires;
    } cases[] = {
        {"face to face", 0, 1, true, true},
        {"same x: in front for both", 0, 0, true, true},
        {"passed each other", 1, 0, false, false},
        {"out of reach", 0, 20, false, false},
    };
    for (const Case& c : cases) {
        SceneItemBaseCtrl& player = Post(kRifleman, false, c.playerX);
        SceneItemBaseCtrl& enemy = Post(kOfficer, true, c.enemyX);
        host->RunFor(0.5f);
        EXPECT_EQ(Lost(enemy) > 0, c.playerFires) << c.label;
        EXPECT_EQ(Lost(player) > 0, c.enemyFires) << c.label;
        player.Unload();
        enemy.Unload();
    }
}

TEST_F(AttackTest, AGuardKeeperFiresOnlyFromItsGuardPositionARunAndHitUnitWhileWalking) {
    Target(kRifleman);
    // The officer keeps to guard positions: with one assigned far ahead it walks and never fires.
    SceneItemBaseCtrl& officer = Add(kOfficer, false, -6);
    officer.WalkHelper->guardPositionX = 100;
    officer.WalkHelper->StartWalk();
    SceneItemBaseCtrl& enemy = Post(kRifleman, true, -5);
    host->RunFor(0.5f);
    EXPECT_FALSE(officer.guardPositionReached);
    EXPECT_EQ(Lost(enemy), 0) << "walking up to its guard position, in reach, it holds its fire";
    officer.Unload();

    // The rifleman runs and hits: it fires as soon as the enemy is in reach, walking or not.
    ASSERT_TRUE(Record(kRifleman).runAndHit);
    Record(kRifleman).isWalkable = true;
    SceneItemBaseCtrl& rifleman = Add(kRifleman, false, -6);
    rifleman.hitPoints = 1;
    rifleman.WalkHelper->StartWalk();
    host->RunFor(0.5f);
    EXPECT_GT(Lost(enemy), 0);
    EXPECT_EQ(rifleman.GetRenderState(), Data::State::ATTACK);
}

TEST_F(AttackTest, AnInTrenchAttackerFiresOnlyFromATrenchAndAShellFirerOnlyReloads) {
    Gunner(kRifleman);
    Target(kOfficer);
    Record(kRifleman).inTrenchAttack = true;
    SceneItemBaseCtrl& gunner = Add(kRifleman, false, 0);
    SceneItemBaseCtrl& enemy = Post(kOfficer, true, 1);
    host->RunFor(0.5f);
    EXPECT_EQ(Lost(enemy), 0) << "out of a trench it holds its fire";
    gunner.isInTrench = true;
    host->RunFor(0.5f);
    EXPECT_GT(Lost(enemy), 0);

    // A unit that fires shells deals nothing itself (the shell would); its reload runs all the same.
    Record(kRifleman).inTrenchAttack = false;
    Record(kRifleman).isProjectile = true;
    SceneItemBaseCtrl& mortar = Add(kRifleman, false, 0);
    SceneItemBaseCtrl& other = Post(kOfficer, true, 1.5f);
    gunner.Unload();
    enemy.Unload();
    host->Frames(2);
    EXPECT_EQ(Lost(other), 0);
    EXPECT_TRUE(mortar.AttackHelper->onReload);
    EXPECT_EQ(mortar.GetRenderState(), Data::State::ATTACK);
}

TEST_F(AttackTest, TheSpyNeverFires) {
    Data::SceneItemData& spy = Record(ItemIds::SPY);
    spy.isWalkable = false;
    spy.hitSpeed = 0.1f;
    Target(kOfficer);
    SceneItemBaseCtrl& agent = Add(ItemIds::SPY, false, 0);
    agent.hitPoints = 50;
    agent.attackRange = 5;
    agent.AttackHelper->_attackRange = 5;
    SceneItemBaseCtrl& enemy = Post(kOfficer, true, 1);
    host->RunFor(1);
    EXPECT_EQ(Lost(enemy), 0);
    EXPECT_FALSE(agent.AttackHelper->canAttack);
}

TEST_F(AttackTest, ASplashShotHitsEveryoneInReachWithFalloffAndShowsZeroAtTheRim) {
    Gunner(kPillbox);
    Data::SceneItemData& mortar = Record(kPillbox);
    mortar.splashAttackRadius = 2;
    mortar.isAttackBuilding = false;
    Target(kOfficer);
    SceneItemBaseCtrl& gun = Add(kPillbox, false, 0);
    gun.hitPoints = 10;
    gun.attackRange = 3;
    SceneItemBaseCtrl& near = Post(kOfficer, true, 1);
    SceneItemBaseCtrl& rim = Post(kOfficer, true, 2.5f);
    SceneItemBaseCtrl& beyond = Post(kOfficer, true, 3.5f);
    // The targets deal damage (so they bleed) but hold their fire.
    for (SceneItemBaseCtrl* target : {&near, &rim, &beyond}) {
        target->hitPoints = 5;
        target->AttackHelper->SetEnabled(false);
    }
    host->Frames(2);
    EXPECT_EQ(Lost(near), 5) << "half way to the radius: half of 10";
    EXPECT_EQ(Lost(rim), 0) << "beyond the radius but in reach: hit for 0";
    EXPECT_EQ(Lost(beyond), 0);
    EXPECT_TRUE(gun.AttackHelper->isAttacking);

    // The rim target still shows its 0 and bleeds.
    auto texts = [](const SceneItemBaseCtrl& item) {
        std::vector<std::string> out;
        for (engine::GameObject* child : item.UIHelper->UIContainer->children())
            if (auto* text = child->GetComponent<RaisingTextPrefabCtrl>(); text && child->activeSelf())
                out.push_back(text->Text->text);
        return out;
    };
    EXPECT_EQ(texts(rim), std::vector<std::string>{"0"});
    EXPECT_EQ(texts(near), std::vector<std::string>{"5"});
    EXPECT_TRUE(texts(beyond).empty());
    int blood = 0;
    for (const auto& pool : scene->particlesPooler)
        if (pool.itemToPool == "BloodSplatterFX") blood += pool.ActiveCount();
    EXPECT_EQ(blood, 2);
}

TEST_F(AttackTest, TwoLinesMeetAndFireOnTheirTimers) {
    // Three riflemen a side walk at each other along the lane (no trench stops them).
    Data::SceneItemData& rifleman = Record(kRifleman);
    rifleman.avoidTrench = true;
    rifleman.crossBorder = false;
    rifleman.attackFXs.reset();
    std::vector<SceneItemBaseCtrl*> players, enemies;
    for (int i = 0; i < 3; ++i) {
        players.push_back(&Add(kRifleman, false, -7.5f + 0.3f * static_cast<float>(i)));
        enemies.push_back(&Add(kRifleman, true, 7.5f - 0.3f * static_cast<float>(i)));
    }
    for (SceneItemBaseCtrl* unit : players)
        unit->WalkHelper->StartWalk();
    for (SceneItemBaseCtrl* unit : enemies)
        unit->WalkHelper->StartWalk();

    const auto firing = [](const std::vector<SceneItemBaseCtrl*>& side) {
        for (const SceneItemBaseCtrl* unit : side)
            if (unit->AttackHelper->isAttacking) return true;
        return false;
    };
    ASSERT_TRUE(host->RunUntil([&] { return firing(players) || firing(enemies); }, 60 * 20));
    // The first shot falls as the fronts come within reach.
    float playerFront = -100, enemyFront = 100;
    for (const SceneItemBaseCtrl* unit : players)
        playerFront = std::max(playerFront, unit->currentPositionX());
    for (const SceneItemBaseCtrl* unit : enemies)
        enemyFront = std::min(enemyFront, unit->currentPositionX());
    const float reach = std::max(players.front()->attackRange, enemies.front()->attackRange);
    EXPECT_LE(enemyFront - playerFront, reach + 0.05f);
    EXPECT_GT(enemyFront - playerFront, reach - 0.1f) << "not before";

    // Over the next three seconds a rifleman in contact fires on its reload: about every hitSpeed.
    std::map<const SceneItemBaseCtrl*, int> shots;
    std::map<const SceneItemBaseCtrl*, bool> reloading;
    for (int frame = 0; frame < 180; ++frame) {
        host->Frame();
        for (const auto* side : {&players, &enemies})
            for (const SceneItemBaseCtrl* unit : *side) {
                const bool now = unit->AttackHelper->onReload && unit->AttackHelper->reloadTimer == 0;
                if (now && !reloading[unit]) ++shots[unit];
                reloading[unit] = now;
            }
    }
    const int most = static_cast<int>(std::floor(3.0f / rifleman.hitSpeed)) + 1;
    int firingUnits = 0;
    for (const auto& [unit, count] : shots) {
        EXPECT_LE(count, most) << "never faster than its reload";
        if (count >= most - 1) ++firingUnits;
    }
    EXPECT_GE(firingUnits, 2) << "the fronts keep firing on their timers";
}

TEST_F(AttackTest, AOneOnOneFightEndsTheSameWayTwiceUnderOneSeed) {
    Data::SceneItemData& rifleman = Record(kRifleman);
    rifleman.avoidTrench = true;
    rifleman.crossBorder = false;
    const auto fight = [&] {
        engine::Random::InitState(battle_test::kSeed);
        SceneItemBaseCtrl& player = Add(kRifleman, false, -6);
        SceneItemBaseCtrl& enemy = Add(kRifleman, true, 6);
        player.WalkHelper->StartWalk();
        enemy.WalkHelper->StartWalk();
        const int start = static_cast<int>(engine::Time::frameCount());
        EXPECT_TRUE(host->RunUntil([&] { return player.isDestroyed || enemy.isDestroyed; }, 60 * 60));
        std::string outcome =
            std::string(player.isDestroyed ? "enemy" : "player") + " won after " +
            std::to_string(static_cast<int>(engine::Time::frameCount()) - start) + " frames with " +
            std::to_string(player.isDestroyed ? enemy.healthPoints : player.healthPoints) + " health at x " +
            std::to_string(player.currentPositionX()) + " / " + std::to_string(enemy.currentPositionX());
        player.Unload();
        enemy.Unload();
        return outcome;
    };
    const std::string first = fight();
    EXPECT_EQ(fight(), first);
    EXPECT_EQ(scene->GetUserUnitCount(kRifleman) + scene->GetEnemyUnitCount(kRifleman), 0);
}

TEST_F(AttackTest, TheIndexedSearchPicksWhatAWalkOverThePoolPicks) {
    // A seeded field of walking and standing units of both sides, with affinities, splash, vehicles,
    // kills and new units placed during the fight (entering and shielded for a while). After every frame each
    // unit's search runs indexed and then as a plain walk over the pool: the same targets, and the same items
    // marked as aimed at.
    constexpr int kMachineGunner = 59;
    Data::SceneItemData& rifleman = Record(kRifleman);
    rifleman.avoidTrench = true;
    rifleman.crossBorder = false;
    rifleman.runAndHit = true;
    rifleman.attackFXs.reset();
    rifleman.attackAffinity = {};
    rifleman.attackAffinity.Add(kArmoredCar, 3);
    rifleman.attackAffinity.Add(kOfficer, 3);
    // New units turn into targets during the fight: after an entry, or an entry shield for the player's.
    rifleman.entryTime = 0.3f;
    rifleman.initialShieldTime = 0.5f;
    Gunner(kOfficer, 0.25f);
    Gunner(kMachineGunner, 0.5f);
    Record(kMachineGunner).splashAttackRadius = 1.5f;
    Gunner(kArmoredCar, 0.75f);
    Record(kArmoredCar).isVehicle = true;
    const int kinds[] = {kRifleman, kRifleman, kOfficer, kMachineGunner, kArmoredCar};

    std::mt19937 random(20261229);
    const auto uniform = [&](float lo, float hi) {
        return std::uniform_real_distribution<float>(lo, hi)(random);
    };
    const auto place = [&] {
        const bool enemy = random() % 2 == 1;
        SceneItemBaseCtrl& unit = Add(kinds[random() % std::size(kinds)], enemy, uniform(-8, 8));
        unit.healthPoints = unit.fullHealthPoints = static_cast<int>(random() % 60) + 1;
        unit.hitPoints = static_cast<int>(random() % 4) + 1;
        unit.attackRange = unit.AttackHelper->_attackRange = uniform(0.2f, 4);
        if (unit.WalkHelper && unit.itemData->isWalkable && random() % 3 != 0) unit.WalkHelper->StartWalk();
    };
    for (int i = 0; i < 80; ++i)
        place();

    std::vector<SceneItemBaseCtrl*> units;
    std::vector<float> aimed;
    const auto snapshot = [&] {
        aimed.clear();
        for (const SceneItemBaseCtrl* unit : units)
            aimed.push_back(unit->lastAimedTime);
        return aimed;
    };
    std::vector<SceneItemBaseCtrl*> indexed, plain;
    int searches = 0, picks = 0, splashPicks = 0;
    for (int frame = 0; frame < 600; ++frame) {
        host->Frame();
        if (frame % 25 == 0)
            for (int i = 0; i < 4; ++i)
                place();
        units.clear();
        for (const auto* pool : {&scene->userUnitsPooler, &scene->enemyUnitsPooler})
            for (const auto& slot : pool->pooledItems)
                if (SceneItemBaseCtrl* unit = slot.get(); unit && unit->gameObject().activeSelf())
                    units.push_back(unit);
        for (SceneItemBaseCtrl* unit : units) {
            if (unit->isDestroyed || !unit->AttackHelper) continue;
            const std::vector<float> before = snapshot();
            SceneItemAttackHelperCtrl::indexedSearch = true;
            unit->AttackHelper->_FindTargets(indexed);
            const std::vector<float> afterIndexed = snapshot();
            for (std::size_t i = 0; i < units.size(); ++i)
                units[i]->lastAimedTime = before[i];
            SceneItemAttackHelperCtrl::indexedSearch = false;
            unit->AttackHelper->_FindTargets(plain);
            SceneItemAttackHelperCtrl::indexedSearch = true;
            ASSERT_EQ(indexed, plain) << "frame " << frame << ", unit at " << unit->currentPositionX();
            ASSERT_EQ(afterIndexed, snapshot()) << "frame " << frame;
            ++searches;
            if (!plain.empty()) ++picks;
            if (plain.size() > 1) ++splashPicks;
        }
    }
    // The field really fought: many searches found targets, splash shots found several.
    EXPECT_GT(searches, 20000);
    EXPECT_GT(picks, 2000);
    EXPECT_GT(splashPicks, 100);
}

}  // namespace
}  // namespace units_test
