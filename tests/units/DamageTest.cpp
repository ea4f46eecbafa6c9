// Hits and damage over the lane harness: the single-hit and damage-stage rules, area damage, the
// overhead widgets (health bar, raising texts) and the attack effects' give-back at death.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "UnitHarness.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/QuadRenderer.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/TextRenderer.hpp"
#include "engine/time/Time.hpp"
#include "multiplayer/MultiplayerController.hpp"
#include "units/ParticleItemCtrl.hpp"
#include "units/SceneItemAttackHelperCtrl.hpp"
#include "units/SceneItemUICtrl.hpp"

namespace units_test {
namespace {

// Puts units into the lane as passive attackers and targets, lands each hit by a direct call, and
// reads back health, widget texts and pooled effects. Dummy makes the units, Texts and Active
// report what is on show, and Versus switches the one multiplayer controller to a mode. The units
// of a test share their item records and the scene's booster flags, so a test that goes through
// several cases has to set these again for each one. Units, widgets and effects come from pools,
// and several tests depend on getting the same object back for a second life.
class DamageTest : public UnitHarness {
protected:
    void SetUp() override {
        UnitHarness::SetUp();
        // Nothing here fires on its own: every hit is the test's.
        for (int id : {kRifleman, kOfficer, kArmoredCar, kPillbox}) {
            // Without walking, units stay at the x they are added at, which the distances in the
            // area tests rely on. A shield time of 0 lets the entry shield end with the next
            // frame, so area tests run one frame before the blast.
            Record(id).isWalkable = false;
            Record(id).initialShieldTime = 0;
        }
    }
    // Sets current and full health together, so a unit starts undamaged and the loss can be read
    // as 100 - healthPoints. Switching off the attack helper stops it from firing on its own, but
    // a direct call to its DoSplashAttackOnPoint still works.
    SceneItemBaseCtrl& Dummy(int itemId, bool isEnemy, float x = 0, int health = 100) {
        SceneItemBaseCtrl& item = Add(itemId, isEnemy, x);
        item.healthPoints = item.fullHealthPoints = health;
        item.AttackHelper->SetEnabled(false);
        return item;
    }
    // Lists the texts on show in child order. Inactive children are skipped, so a text that has
    // been switched off is not reported.
    static std::vector<std::string> Texts(const SceneItemBaseCtrl& item) {
        std::vector<std::string> out;
        for (engine::GameObject* child : item.UIHelper->UIContainer->children())
            if (auto* text = child->GetComponent<RaisingTextPrefabCtrl>(); text && child->activeSelf())
                out.push_back(text->Text->text);
        return out;
    }
    // Searches the particle pools and the item widget pools alike, so one call serves both an
    // effect such as BloodSplatterFX and a widget template such as the health bar.
    int Active(const std::string& pool) const {
        int count = 0;
        for (const auto& p : scene->particlesPooler)
            if (p.itemToPool == pool) count += p.ActiveCount();
        for (const auto& p : scene->sceneItemUIPooler)
            if (p.itemToPool == pool) count += p.ActiveCount();
        return count;
    }
    // Makes the controller on first use and afterwards only changes its mode. The instance must be
    // set by the time AddComponent returns, because the next line uses it. The scene's multiplayer
    // flag stays on, so a caller that goes back to a plain battle has to clear it.
    MultiplayerController& Versus(Data::MultiplayerMode mode) {
        if (!MultiplayerController::instance)
            engine::GameObject::Create("Versus").AddComponent<MultiplayerController>();
        MultiplayerController::instance->mode = mode;
        scene->isOnMultiplayerMode = true;
        return *MultiplayerController::instance;
    }
};

// The rows differ from a plain hit of 10 by the rule they name: a shield leaves 10 / 5 = 2, and 4
// / 5 = 0.8 is lifted to 1. The simulated opponent deals 10 * 1.5 = 15, and the attack booster
// makes 7 into 14.
TEST_F(DamageTest, ASingleHitFollowsWhoHitsWhom) {
    struct Case {
        const char* label;
        int attackerDamage;
        bool attackerEnemy;
        bool shieldedTarget;
        float attackerSplash;
        Data::MultiplayerMode versus;  // NONE: no match
        bool attackBooster, shieldBooster;
        int lost;
    } cases[] = {
        {"plain", 10, false, false, 0, Data::MultiplayerMode::NONE, false, false, 10},
        {"shield cuts to a fifth", 10, false, true, 0, Data::MultiplayerMode::NONE, false, false, 2},
        {"a fifth of 4 is raised to 1", 4, false, true, 0, Data::MultiplayerMode::NONE, false, false, 1},
        {"splash ignores the shield", 10, false, true, 2, Data::MultiplayerMode::NONE, false, false, 10},
        {"the simulated opponent hits 1.5 times", 10, true, false, 0, Data::MultiplayerMode::NPC, false,
         false, 15},
        {"other versus modes spare player items", 10, true, false, 0, Data::MultiplayerMode::LOCAL_WIFI,
         false, false, 0},
        {"the attack booster doubles on enemies", 7, false, false, 0, Data::MultiplayerMode::NONE, true,
         false, 14},
        {"the attack booster never on player items", 10, true, false, 0, Data::MultiplayerMode::NONE, true,
         false, 10},
        {"the shield booster spares player items", 10, true, false, 0, Data::MultiplayerMode::NONE, false,
         true, 0},
    };
    for (const Case& c : cases) {
        // Each switch is written in every round, since a value left over from the row before would
        // change the next result.
        Record(kOfficer).hasShield = c.shieldedTarget;
        Record(kRifleman).splashAttackRadius = c.attackerSplash;
        scene->isAttack2XBoosterPackActive = c.attackBooster;
        scene->isShieldBoosterPackActive = c.shieldBooster;
        // Cleared before Versus, which turns it on again for the rows that play a match.
        scene->isOnMultiplayerMode = false;
        if (c.versus != Data::MultiplayerMode::NONE) Versus(c.versus);
        SceneItemBaseCtrl& attacker = Dummy(kRifleman, c.attackerEnemy);
        attacker.hitPoints = c.attackerDamage;
        // The target is on the side opposite the attacker and uses another record, so the shield
        // set on one and the splash radius set on the other stay apart.
        SceneItemBaseCtrl& target = Dummy(kOfficer, !c.attackerEnemy);
        target.OnReceiveHit(attacker);
        EXPECT_EQ(100 - target.healthPoints, c.lost) << c.label;
        EXPECT_EQ(attacker.cruelness, 4) << c.label << ": cruelness grows even for a hit that counts nothing";
        // Both units are unloaded so that the next round starts with new lives. That cruelness
        // reads 4 in each round shows that it does not carry over from one life to the next.
        attacker.Unload();
        target.Unload();
    }
}

// The booster is applied before the cut to whole points: 3.6 * 2 = 7.2 gives 7, where cutting
// first would give 6. A hit of 0.9 is cut to 0 and is not lifted to 1 as a shielded hit is. NaN
// and infinity have no whole number to convert to and must cost nothing.
TEST_F(DamageTest, TheDamageStageCutsToWholePointsAndNeverTakesANaN) {
    struct Case {
        float damage;
        bool attackBooster;
        int lost;
    } cases[] = {
        {3.6f, true, 7},  // 7.2 after the booster
        {0.9f, false, 0},
        {-2.0f, false, -2},  // as given: nothing here heals, but no caller sends less than 0
        {std::numeric_limits<float>::quiet_NaN(), false, 0},
        {std::numeric_limits<float>::infinity(), false, 0},
    };
    for (const Case& c : cases) {
        scene->isAttack2XBoosterPackActive = c.attackBooster;
        SceneItemBaseCtrl& target = Dummy(kOfficer, true);
        target.OnReceiveHit(c.damage);
        EXPECT_EQ(100 - target.healthPoints, c.lost) << c.damage;
        target.Unload();
    }
}

// Both targets take the same gas hit of 10, and only the mask makes the difference. The blast at
// the end comes from the same gas item but through DoSplashAttackOnPoint, and costs the masked
// unit, which stands right on the point, the full 10.
TEST_F(DamageTest, GasSparesMaskedItemsButAGrenadeBlastDoesNot) {
    SceneItemBaseCtrl& gas = Dummy(66, true);
    gas.hitPoints = 10;
    SceneItemBaseCtrl& masked = Dummy(kRifleman, false, 0.5f);
    masked.ActivateMask(true);
    SceneItemBaseCtrl& bare = Dummy(kOfficer, false, 0.5f);
    masked.OnReceiveHit(gas);
    bare.OnReceiveHit(gas);
    EXPECT_EQ(masked.healthPoints, 100);
    EXPECT_EQ(bare.healthPoints, 90);
    // Changed after the unit was added, yet the next hit already respects it, so the record is
    // read at the time of the hit.
    Record(kOfficer).isAttackableByGas = false;
    bare.OnReceiveHit(gas);
    EXPECT_EQ(bare.healthPoints, 90) << "a record safe from gas";
    // Area damage knows nothing of masks.
    host->Frame();  // the entry shields (of no time) end
    gas.AttackHelper->DoSplashAttackOnPoint({0.5f, 0, 0}, 2, false);
    EXPECT_EQ(masked.healthPoints, 90);
}

// Damage falls in a straight line with distance, 10 * (1 - d / 2) for a radius of 2: 10 on the
// point, 5 at a distance of 1 and 0 at 2. The unit at 12 is therefore listed as an opponent in
// range and still loses nothing.
TEST_F(DamageTest, AreaDamageFallsOffFromThePointAndARadiusOfZeroHitsOnlyThePoint) {
    SceneItemBaseCtrl& bomb = Dummy(kPillbox, true, 10);
    bomb.hitPoints = 10;
    SceneItemBaseCtrl& at10 = Dummy(kRifleman, false, 10);
    SceneItemBaseCtrl& at11 = Dummy(kRifleman, false, 11);
    SceneItemBaseCtrl& at9 = Dummy(kRifleman, false, 9);
    SceneItemBaseCtrl& at12 = Dummy(kRifleman, false, 12);
    SceneItemBaseCtrl& at13 = Dummy(kRifleman, false, 13);
    SceneItemBaseCtrl& ownSide = Dummy(kOfficer, true, 10);
    SceneItemAttackHelperCtrl& blast = *bomb.AttackHelper;
    host->Frame();  // the entry shields (of no time) end

    const auto listed = blast._GetOpponentsOnRadius({10, 0, 0}, 2, false);
    EXPECT_EQ(listed.size(), 4u) << "x 9 to 12 are listed (12 for 0); 13 and the bomb's own side are not";
    blast.DoSplashAttackOnPoint({10, 0, 0}, 2, false);
    EXPECT_EQ(at10.healthPoints, 90);
    EXPECT_EQ(at11.healthPoints, 95);
    EXPECT_EQ(at9.healthPoints, 95);
    EXPECT_EQ(at12.healthPoints, 100);
    EXPECT_EQ(at13.healthPoints, 100);
    EXPECT_EQ(ownSide.healthPoints, 100);

    // Health carries on from the first blast, so the unit at 10 goes from 90 to 80 and the one at
    // 11 from 95 to 90, while the bomb's own side loses its first 10.
    blast.DoSplashAttackOnPoint({10, 0, 0}, 2, true);
    EXPECT_EQ(ownSide.healthPoints, 90) << "with every unit included the bomb's own side is hurt too";
    EXPECT_EQ(at10.healthPoints, 80);
    EXPECT_EQ(at11.healthPoints, 90);

    // No division by zero: a radius of 0 hits the item on the point in full and nothing else.
    blast.DoSplashAttackOnPoint({10, 0, 0}, 0, false);
    EXPECT_EQ(at10.healthPoints, 70);
    EXPECT_EQ(at11.healthPoints, 90);
    // With a radius of 0 the share is settled without dividing: 1 on the point itself and 0 at a
    // distance of 0.5. The last check shows that the sign of the distance does not matter, as -1
    // of 2 gives one half.
    EXPECT_FLOAT_EQ(SceneItemAttackHelperCtrl::Falloff(0, 0), 1);
    EXPECT_FLOAT_EQ(SceneItemAttackHelperCtrl::Falloff(0.5f, 0), 0);
    EXPECT_FLOAT_EQ(SceneItemAttackHelperCtrl::Falloff(-1, 2), 0.5f);
}

TEST_F(DamageTest, AnEntryShieldTurnsAsideAreaDamage) {
    // Set ahead of Dummy so that the unit enters with 5 s of shield in place of the 0 from SetUp.
    // No frame runs before the blast, and the unit stands on the point, where it would otherwise
    // lose the full 10.
    Record(kRifleman).initialShieldTime = 5;
    SceneItemBaseCtrl& bomb = Dummy(kPillbox, true, 0);
    bomb.hitPoints = 10;
    SceneItemBaseCtrl& fresh = Dummy(kRifleman, false, 0);
    ASSERT_FALSE(fresh.initialShieldEnded);
    bomb.AttackHelper->DoSplashAttackOnPoint({0, 0, 0}, 1, false);
    EXPECT_EQ(fresh.healthPoints, 100);
}

TEST_F(DamageTest, ASurvivedHitShowsItsPointsInRedAndTheBarAtTheRightFraction) {
    // Level 3 of a unit whose health grows with its level: the bar is health over this life's full health.
    store->SetItemLevel(kRifleman, 3);
    // Add is used and not Dummy, which would overwrite the health that the level raised.
    SceneItemBaseCtrl& soldier = Add(kRifleman, false, 0);
    soldier.AttackHelper->SetEnabled(false);
    const int full = soldier.fullHealthPoints;
    ASSERT_GT(full, Record(kRifleman).healthPoints) << "the level raised the health";
    EXPECT_EQ(soldier.UIHelper->_healthBar.get(), nullptr) << "no bar before the first hit";
    // The integer division makes the hit a whole number, so nothing is cut from it and the text
    // can be compared with the same value.
    soldier.OnReceiveHit(static_cast<float>(full / 5));
    HealthBarPrefabCtrl* bar = soldier.UIHelper->_healthBar.get();
    ASSERT_NE(bar, nullptr);
    // With a full health of 120 the hit is 24, 96 points are left and the bar stands at 0.8.
    // Dividing by the record's lower health would give too high a fraction.
    EXPECT_NEAR(bar->progress, static_cast<float>(full - full / 5) / static_cast<float>(full), 1e-6f);
    EXPECT_EQ(bar->Filler->colors[0], bar->userColor);
    EXPECT_EQ(Texts(soldier), std::vector<std::string>{std::to_string(full / 5)});
    RaisingTextPrefabCtrl* text = nullptr;
    for (engine::GameObject* child : soldier.UIHelper->UIContainer->children())
        if (!text) text = child->GetComponent<RaisingTextPrefabCtrl>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->color, engine::Color(1, 0, 0, 1));
    soldier.OnReceiveHit(1.0f);
    EXPECT_EQ(soldier.UIHelper->_healthBar.get(), bar) << "one bar a life";

    // A bar at 0 full health shows 0 rather than dividing by it.
    soldier.fullHealthPoints = 0;
    bar->Refresh();
    EXPECT_EQ(bar->progress, 0);

    // An enemy's bar takes the enemy colour.
    SceneItemBaseCtrl& enemy = Dummy(kOfficer, true, 2);
    enemy.OnReceiveHit(10.0f);
    ASSERT_NE(enemy.UIHelper->_healthBar.get(), nullptr);
    EXPECT_EQ(enemy.UIHelper->_healthBar->Filler->colors[0], enemy.UIHelper->_healthBar->enemyColor);
}

// The first unit has 5 points and dies from the hit of 9, so neither text nor bar appears. The
// second has 10, survives the first hit with 1 point left, showing both, and dies from the next.
TEST_F(DamageTest, AKillingHitShowsNoTextAndNoBarButBleedsAndTheBarGoesAtDeath) {
    SceneItemBaseCtrl& first = Dummy(kRifleman, true, 0, 5);
    first.hitPoints = 3;  // deals damage itself: it bleeds
    first.OnReceiveHit(9.0f);
    EXPECT_TRUE(first.isDestroyed);
    EXPECT_TRUE(Texts(first).empty());
    EXPECT_EQ(first.UIHelper->_healthBar.get(), nullptr) << "killed by its first hit: no bar";
    EXPECT_EQ(Active("BloodSplatterFX"), 1);
    EXPECT_EQ(Active("BloodSplashFX"), 1);

    SceneItemBaseCtrl& second = Dummy(kRifleman, true, 1, 10);
    second.hitPoints = 0;  // deals no damage: never bleeds
    second.OnReceiveHit(9.0f);
    EXPECT_EQ(Texts(second), std::vector<std::string>{"9"});
    // The one splatter is still the first unit's, so the second has added none.
    EXPECT_EQ(Active("BloodSplatterFX"), 1);
    EXPECT_EQ(Active(HealthBarPrefabCtrl::kTemplate), 1);
    second.OnReceiveHit(9.0f);
    EXPECT_TRUE(second.isDestroyed);
    EXPECT_EQ(Active(HealthBarPrefabCtrl::kTemplate), 0) << "the bar goes back at death";
    second.OnReceiveHit(9.0f);
    // 10 - 9 - 9 would be -8. Health is held at 0 and a further hit does not move it.
    EXPECT_EQ(second.healthPoints, 0) << "a dead item takes nothing more";
}

TEST_F(DamageTest, TheEnemyBaseFlinchesAtEveryHitItSurvives) {
    SceneItemBaseCtrl& base = Dummy(706, true, 5, 50);
    // A hit of 5 leaves 45 of the 50 points, and even so small a loss must put the base into its
    // hit state.
    base.OnReceiveHit(5.0f);
    EXPECT_EQ(base.GetRenderState(), Data::State::HIT);
}

// A text goes back after its time or with its unit, whichever comes first. Unloading the unit
// early does not keep the first show's 2 s from running out later, when the pooled widget may
// already be showing something for another unit.
TEST_F(DamageTest, RaisingTextsGoBackInTimeOrAtUnloadAndALateReturnTakesNothing) {
    SceneItemBaseCtrl& truck = Dummy(kArmoredCar, true, 0);
    truck.UIHelper->ShowRaisingText("12", engine::Color(1, 0, 0, 1), {}, 2, false);
    ASSERT_EQ(Active(RaisingTextPrefabCtrl::kTemplate), 1);
    // 1.9 s and then 2.1 s, one sample on each side of the 2 s show.
    host->RunFor(1.9f);
    EXPECT_EQ(Active(RaisingTextPrefabCtrl::kTemplate), 1);
    host->RunFor(0.2f);
    EXPECT_EQ(Active(RaisingTextPrefabCtrl::kTemplate), 0) << "back after its 2 s";

    // Shown, then the item is unloaded at once: the text goes back with it.
    truck.UIHelper->ShowRaisingText("7", engine::Color(1, 0, 0, 1), {}, 2, false);
    host->RunFor(0.5f);
    truck.Unload();
    EXPECT_EQ(Active(RaisingTextPrefabCtrl::kTemplate), 0);
    // Another item takes the same widget before the first show's return falls due: the late return
    // must leave the new show alone.
    SceneItemBaseCtrl& soldier = Dummy(kRifleman, false, 1);
    // This show starts 0.5 s after the unloaded one. When 1.6 s more have run, the old show is 2.1
    // s old and its return has fallen due, while this one has 0.4 s left. The last 0.5 s takes it
    // past its own 2 s.
    soldier.UIHelper->ShowRaisingText("30", engine::Color(1, 0, 0, 1), "courage_points_icon", 2, true);
    ASSERT_EQ(Texts(soldier), std::vector<std::string>{"30"});
    host->RunFor(1.6f);  // the unloaded show's 2 s are over
    EXPECT_EQ(Texts(soldier), std::vector<std::string>{"30"}) << "not taken back by the old show's return";
    host->RunFor(0.5f);
    EXPECT_TRUE(Texts(soldier).empty());
}

TEST_F(DamageTest, CollectedCourageShowsBiggerThanDamage) {
    SceneItemBaseCtrl& soldier = Dummy(kRifleman, false, 1);
    soldier.UIHelper->ShowRaisingText("5", engine::Color(1, 0, 0, 1), {}, 2, false);
    soldier.UIHelper->ShowRaisingText("30", engine::Color(1, 1, 0, 1), "courage_points_icon", 2, true);
    std::vector<float> scales;
    // Read in child order, so scales[0] belongs to the damage text shown first. The ratio is
    // compared and not the sizes themselves, which leaves the base size free to change.
    for (engine::GameObject* child : soldier.UIHelper->UIContainer->children())
        if (auto* text = child->GetComponent<RaisingTextPrefabCtrl>())
            scales.push_back(text->Text->transform().localScale().x);
    ASSERT_EQ(scales.size(), 2u);
    EXPECT_FLOAT_EQ(scales[1] / scales[0], 1.5f);
}

// An enemy is mirrored in x, which would turn its texts back to front. A scale of -1 on the
// container cancels that, as -1 * -1 = 1, and a player's unit keeps 1.
TEST_F(DamageTest, TheWidgetContainerUndoesTheEnemysMirrorInEveryLife) {
    SceneItemBaseCtrl& item = Dummy(kRifleman, true, 0);
    EXPECT_EQ(item.UIHelper->UIContainer->transform().localScale(), engine::Vector3(-1, 1, 1));
    // Spoils the scale on purpose: if it were set only when the item is first made, the reused
    // item would still have 1 here.
    item.UIHelper->UIContainer->transform().SetLocalScale({1, 1, 1});
    item.Unload();
    SceneItemBaseCtrl& again = Dummy(kRifleman, true, 0);
    // The check after this one means something only if the pool gives back the same item.
    ASSERT_EQ(&again, &item) << "the same pooled item, next life";
    EXPECT_EQ(again.UIHelper->UIContainer->transform().localScale(), engine::Vector3(-1, 1, 1));
    SceneItemBaseCtrl& player = Dummy(kRifleman, false, 0);
    EXPECT_EQ(player.UIHelper->UIContainer->transform().localScale(), engine::Vector3(1, 1, 1));
}

// Effects are pooled, so the effect a unit remembers from its last shot may by now be showing for
// someone else. At death a unit must take back the effect only if it is still its own.
TEST_F(DamageTest, ADeathTakesBackOnlyTheEffectsOfItsLatestShotStillShowingIt) {
    Record(kRifleman).attackFXs = std::vector<std::string>{"MuzzleFlashSmallFX"};
    SceneItemBaseCtrl& shooter = Dummy(kRifleman, false, 0);
    shooter.PlayAttackEffects(0);
    ASSERT_EQ(shooter._attackFxs.size(), 1u);
    ParticleItemCtrl* flash = shooter._attackFxs.front().effect.get();
    ASSERT_NE(flash, nullptr);
    // The flash ends on its own and another shooter's flash reuses the same effect.
    flash->Kill();
    SceneItemBaseCtrl& other = Dummy(kRifleman, false, 1);
    other.PlayAttackEffects(0);
    // Makes sure that both shooters now remember the same effect. Without that, the shooter's
    // death could not put the other's flash at risk.
    ASSERT_EQ(other._attackFxs.front().effect.get(), flash);
    shooter.Kill();
    EXPECT_TRUE(flash->gameObject().activeSelf()) << "the other shooter's flash stays";
    other.Kill();
    EXPECT_FALSE(flash->gameObject().activeSelf()) << "its own shooter's death takes it back";

    // Many shots, one listener a life.
    SceneItemBaseCtrl& third = Dummy(kRifleman, false, 2);
    for (int i = 0; i < 50; ++i)
        third.PlayAttackEffects(0);
    // All 50 flashes are on at once, but the unit remembers only those of its latest shot. Its
    // death therefore takes back one and leaves 49 to end by themselves.
    EXPECT_EQ(Active("MuzzleFlashSmallFX"), 50);
    third.Kill();
    EXPECT_EQ(Active("MuzzleFlashSmallFX"), 49) << "only the latest shot's flash goes at the death";
}

TEST_F(DamageTest, AReusedEffectPlaysFromItsFirstFrameAndThrowsItsBurstWhereItIsShownAgain) {
    ParticleItemCtrl* blood = scene->ShowParticle("BloodSplatterFX", {1, 0, 0}, 0, 2);
    ASSERT_NE(blood, nullptr);
    ASSERT_NE(blood->Particles.get(), nullptr);
    ASSERT_GT(blood->burst, 0);
    EXPECT_EQ(blood->Particles->particleCount(), blood->burst) << "thrown at the show";
    EXPECT_FLOAT_EQ(scene->ShowParticle("MuzzleFlashSmallFX", {0, 0, 0}, 0, -1)->killTime, 3.0f / 20)
        << "a show with no time lasts the flipbook: 3 frames at 20 a second";
    // Held by value, so the comparison after the reuse does not depend on the effect.
    const engine::Rect first = blood->frameRects.front();
    host->RunFor(0.2f);
    EXPECT_NE(blood->Flipbook->uvs[0].x, first.xMin()) << "the flipbook has moved on";
    // Sent back early, with the flipbook past its first frame, so that leftovers of this show
    // would be seen in the next.
    blood->Kill();
    host->Frame();

    ParticleItemCtrl* again = scene->ShowParticle("BloodSplatterFX", {-3, 0, 0}, 0, 2);
    ASSERT_EQ(again, blood) << "the same pooled effect";
    // Particles left over from the first show would bring the count above one burst.
    EXPECT_EQ(again->Particles->particleCount(), again->burst) << "only this show's burst";
    EXPECT_FLOAT_EQ(again->Flipbook->uvs[0].x, first.xMin()) << "from the first frame";
    host->Frame();
    // The first show was at x 1 and this one is at -3. The limit of -2.5 leaves room for a little
    // movement during the frame.
    EXPECT_LT(again->transform().position().x, -2.5f);
    host->RunFor(2.1f);
    EXPECT_FALSE(again->gameObject().activeSelf()) << "back after its 2 s";
}

}  // namespace
}  // namespace units_test
