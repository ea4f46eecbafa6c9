// The armature renderer and the weapon objects, on the shipped armatures through the items' render
// helpers, and on a small hand-made renderer for the parts no shipped template has (main sprite, gun,
// extra objects).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UnitHarness.hpp"
#include "engine/armature/Armature.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/Texture.hpp"
#include "engine/ui/animation/Animator.hpp"
#include "units/SceneItemPrefabCtrl.hpp"
#include "units/WeaponPrefabCtrls.hpp"

namespace units_test {
namespace {

using Data::State;

// Sends states to battlefield items and checks what their renderers make of them: animations,
// sprites, particles, and a gunner who lives and dies with his nest. A state goes from the item's
// RenderHelper to its prefab instance and on to the armature, and the fixture's helpers follow the
// same chain to read the result. Items and renderers are pooled, so several tests unload one and
// add another to check that a new life starts clean. PartsTest works without items: it builds a
// renderer by hand and calls Init and SetState on it directly.
constexpr int kNestGunner = 74;
constexpr int kNest = 75;
constexpr int kFieldGun = 90;
constexpr int kGas = 66;
constexpr int kIronColossus = 561;  // has "Destroy"
constexpr int kWarlord = 563;       // has "Run", the fall animations and no "Shake" or "Destroy"

class ArmatureRendererTest : public UnitHarness {
protected:
    // Null when the item has no RenderHelper or the helper holds no instance. The tests assert on
    // the result, or on the armature or cast taken from it, before relying on it.
    static SceneItemPrefabCtrl* Prefab(const SceneItemBaseCtrl& item) {
        return item.RenderHelper ? item.RenderHelper->prefabInstance.get() : nullptr;
    }
    static engine::Armature* ArmatureOf(const SceneItemBaseCtrl& item) {
        SceneItemPrefabCtrl* prefab = Prefab(item);
        return prefab ? prefab->Armature.get() : nullptr;
    }
    // The pool also keeps items that are not in use, so inactive ones are skipped. A killed item
    // still counts until its object is switched off.
    std::vector<SceneItemBaseCtrl*> ActiveEnemies(int itemId) const {
        std::vector<SceneItemBaseCtrl*> out;
        for (const auto& item : scene->enemyUnitsPooler.pooledItems)
            if (item && item->gameObject().activeSelf() && item->itemId == itemId) out.push_back(item.get());
        return out;
    }
};

TEST_F(ArmatureRendererTest, EachStatePlaysItsAnimationTheWayTheTableSays) {
    SceneItemBaseCtrl& warlord = Add(kWarlord, true, 4);
    engine::Armature* armature = ArmatureOf(warlord);
    ASSERT_NE(armature, nullptr);
    EXPECT_EQ(Prefab(warlord)->_parent.get(), &warlord);
    struct Case {
        State state;
        std::string animation;  // what plays afterwards
        bool looping;
    };
    // The order of the rows matters, because one warlord goes through them all. HIT and SHAKE
    // start nothing, so they expect the "Attack" left by the row before. WALK plays "Run" because
    // this armature has it.
    const Case cases[] = {
        {State::ENTRY, "Entry", true},    {State::IDLE, "Idle", true},   {State::WALK, "Run", true},
        {State::ATTACK, "Attack", false}, {State::HIT, "Attack", false},  // nothing new
        {State::SHAKE, "Attack", false},  // the armature has no "Shake": nothing changes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        warlord.RenderHelper->SetState(c.state);
        // The state is recorded even when no animation changes.
        EXPECT_EQ(Prefab(warlord)->_currentState, c.state);
        EXPECT_EQ(armature->currentAnimation(), c.animation);
        EXPECT_EQ(armature->isLooping(), c.looping);
        EXPECT_TRUE(armature->isPlaying());
    }
    // Without "Destroy" a fall animation plays once.
    warlord.RenderHelper->SetState(State::DESTROYED);
    // Either fall animation is accepted, since the test does not fix which one is chosen.
    EXPECT_TRUE(armature->currentAnimation() == "FallBack" || armature->currentAnimation() == "FallFront")
        << armature->currentAnimation();
    EXPECT_FALSE(armature->isLooping());
    // The body stays visible here, unlike the field gun in the next test.
    EXPECT_TRUE(armature->gameObject().activeSelf());

    // With "Destroy" that plays, looping; the death effect's place is handed to the item.
    SceneItemBaseCtrl& colossus = Add(kIronColossus, true, 5);
    colossus.RenderHelper->SetState(State::DESTROYED);
    EXPECT_EQ(ArmatureOf(colossus)->currentAnimation(), "Destroy");
    EXPECT_TRUE(ArmatureOf(colossus)->isLooping());
    EXPECT_EQ(colossus.DeadStateParticleInstantiatePosition.get(),
              Prefab(colossus)->DeadStateParticleInstantiatePosition.get());
    // The comparison above would also hold for two null pointers, so this rules that case out.
    EXPECT_NE(colossus.DeadStateParticleInstantiatePosition.get(), nullptr);
}

TEST_F(ArmatureRendererTest, AFieldGunHiddenWhenDestroyedIsWholeAgainInItsNextLife) {
    SceneItemBaseCtrl& gun = Add(kFieldGun, true, 4);
    engine::Armature* armature = ArmatureOf(gun);
    ASSERT_NE(armature, nullptr);
    gun.RenderHelper->SetState(State::DESTROYED);
    EXPECT_FALSE(armature->gameObject().activeSelf()) << "item 90 leaves no armature when destroyed";
    gun.RenderHelper->SetState(State::IDLE);
    EXPECT_FALSE(armature->gameObject().activeSelf()) << "a hidden armature plays nothing in that life";
    // Unload ends this life and frees the renderer, which the next Add of the same item then takes
    // up.
    gun.Unload();

    SceneItemBaseCtrl& next = Add(kFieldGun, true, 3);
    // Without the same armature the checks below would pass on one that had never been hidden.
    ASSERT_EQ(ArmatureOf(next), armature) << "the pooled renderer is reused";
    EXPECT_TRUE(armature->gameObject().activeSelf());
    EXPECT_EQ(armature->currentAnimation(), "Idle");
    EXPECT_TRUE(armature->isPlaying());
}

// A hand-made renderer with every optional part.
class PartsTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = &engine::GameObject::Create("Prefab");
        prefab = &root->AddComponent<SceneItemPrefabCtrl>();
        body = &engine::GameObject::Create("Body", root);
        prefab->MainSprite = &body->AddComponent<engine::SpriteRenderer>();
        // The two sprites are told apart by pointer, so their contents do not matter.
        alive = engine::Sprite::Create(engine::Texture::Create(4, 4));
        wreck = engine::Sprite::Create(engine::Texture::Create(8, 8));
        prefab->MainSprite->sprite = alive;
        prefab->DestroyedStateSprite = wreck;
        prefab->Gun = &engine::GameObject::Create("Gun", root);
        prefab->Mask = &engine::GameObject::Create("Mask", root);
        prefab->Mask->SetActive(false);
        flag = &engine::GameObject::Create("Flag", root);
        hiddenExtra = &engine::GameObject::Create("Lamp", root);
        hiddenExtra->SetActive(false);
        prefab->ExtraObjects = {flag, hiddenExtra};
        // Has to come last: Init later restores what is recorded here, which is the living sprite,
        // the visible gun and the hidden mask.
        prefab->RememberTemplateState();
    }
    // The other parts are children of root and go with it. TearDown runs before the fixture's
    // members are destroyed, so the host still exists at this point.
    void TearDown() override { engine::Destroy(root); }

    engine::TestHost host{0.125f};
    engine::GameObject* root = nullptr;
    engine::GameObject* body = nullptr;
    engine::GameObject* flag = nullptr;
    engine::GameObject* hiddenExtra = nullptr;
    SceneItemPrefabCtrl* prefab = nullptr;
    std::shared_ptr<engine::Sprite> alive, wreck;
};

TEST_F(PartsTest, DestroyedShowsTheWreckAndHidesGunAndExtrasUntilTheNextLife) {
    prefab->Init();
    prefab->WearMask(true);
    EXPECT_TRUE(prefab->Mask->activeSelf());
    prefab->SetState(State::DESTROYED);
    EXPECT_EQ(prefab->MainSprite->sprite, wreck);
    EXPECT_FALSE(prefab->Gun->activeSelf());
    EXPECT_FALSE(flag->activeSelf());
    prefab->SetState(State::IDLE);
    EXPECT_TRUE(flag->activeSelf()) << "extras follow every state";
    // The lamp was off in the template, yet a state other than DESTROYED switches it on: SetState
    // treats the extras alike and does not look at how they started.
    EXPECT_TRUE(hiddenExtra->activeSelf());
    EXPECT_FALSE(prefab->Gun->activeSelf()) << "the gun stays hidden for the rest of that life";
    EXPECT_EQ(prefab->MainSprite->sprite, wreck);

    // The next life starts from the template's state.
    prefab->SetState(State::DESTROYED);
    prefab->Init();
    EXPECT_EQ(prefab->MainSprite->sprite, alive);
    EXPECT_TRUE(prefab->Gun->activeSelf());
    EXPECT_FALSE(prefab->Mask->activeSelf());
    EXPECT_TRUE(flag->activeSelf());
    EXPECT_EQ(prefab->_currentState, State::IDLE);
}

TEST_F(PartsTest, SortingOrderIsDepthAndTheGunTurnsAboutZOnly) {
    root->transform().SetLocalPosition({2, 3, 7});
    prefab->SetSortingOrder(1500);
    EXPECT_FLOAT_EQ(root->transform().localPosition().x, 2);
    EXPECT_FLOAT_EQ(root->transform().localPosition().y, 3);
    // The depth is the order divided by -1000: 1500 gives -1.5. It replaces the old z of 7, while
    // x and y stay.
    EXPECT_FLOAT_EQ(root->transform().localPosition().z, -1.5f);

    engine::GameObject& target = engine::GameObject::Create("Target");
    // Tilts other than zero, so that a turn which reset x or y would be noticed.
    prefab->Gun->transform().SetLocalEulerAngles({10, 20, 0});
    struct Case {
        engine::Vector3 target;
        float angle;  // from the object's right to (gun - target)
    };
    // The gun stands at (2, 3). For the target (2, -1) the difference gun - target is (0, 4),
    // which points up: 90 degrees. For (5, 3) it is (-3, 0): 180 degrees. Depth does not enter
    // into the angle.
    for (const Case c :
         {Case{{-3, 3, 0}, 0}, Case{{2, -1, 0}, 90}, Case{{2, 5, 0}, -90}, Case{{5, 3, 0}, 180}}) {
        target.transform().SetPosition(c.target);
        prefab->SetGunTarget(target);
        const engine::Vector3 euler = prefab->Gun->transform().localEulerAngles();
        // Both angles are brought into 0 to 360 first, so that -90 and 270 count as equal.
        EXPECT_NEAR(std::fmod(euler.z + 360.0f, 360.0f), std::fmod(c.angle + 360.0f, 360.0f), 1e-3f);
        EXPECT_FLOAT_EQ(euler.x, 10);
        EXPECT_FLOAT_EQ(euler.y, 20);
    }
    // The target is not a child of root, so TearDown would not remove it.
    engine::Destroy(&target);
}

TEST_F(ArmatureRendererTest, TheAircraftAnimatesOnlyWaitingFlyingAndFiring) {
    engine::GameObject* object = engine::Instantiate("Armature_Aircraft", nullptr, true);
    ASSERT_NE(object, nullptr);
    auto* aircraft = object->GetComponent<AircraftPrefabCtrl>();
    ASSERT_NE(aircraft, nullptr);
    ASSERT_TRUE(aircraft->Animator);
    // A known starting value: since SetState does not write this field for the aircraft, it has to
    // read ENTRY after every case.
    aircraft->_currentState = State::ENTRY;
    struct Case {
        State state;
        const char* trigger;  // null: none
    };
    const Case cases[] = {{State::IDLE, "idle"},      {State::WALK, "walk"},   {State::ATTACK, "attack"},
                          {State::ENTRY, nullptr},    {State::SHAKE, nullptr}, {State::HIT, nullptr},
                          {State::DESTROYED, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        // No frame runs between the cases, so a trigger set by one would still be set in the next.
        // Clearing them first ties what is found to the state just sent.
        for (const char* t : {"idle", "walk", "attack"})
            aircraft->Animator->ResetTrigger(t);
        aircraft->SetState(c.state);
        for (const char* t : {"idle", "walk", "attack"})
            EXPECT_EQ(aircraft->Animator->IsTriggerSet(t), c.trigger && std::string(c.trigger) == t) << t;
        EXPECT_EQ(aircraft->_currentState, State::ENTRY) << "the aircraft records no state";
    }
    // No trigger is set at this point, because the last case cleared them and DESTROYED sets none.
    // The "Attack" state reached below therefore comes from the call that follows.
    host->Frame();
    aircraft->SetState(State::ATTACK);
    host->Frame();
    EXPECT_TRUE(aircraft->Animator->IsInState("Attack"));
    engine::Destroy(object);
}

TEST_F(ArmatureRendererTest, TheGasCloudThrowsPuffsBothWaysOnlyWhileItAttacks) {
    SceneItemBaseCtrl& gas = Add(kGas, false, -2);
    auto* cloud = dynamic_cast<GasPrefabCtrl*>(Prefab(gas));
    ASSERT_NE(cloud, nullptr);
    auto* left = cloud->ParticleLeft->GetComponent<engine::ParticleSystem>();
    auto* right = cloud->ParticleRight->GetComponent<engine::ParticleSystem>();
    ASSERT_TRUE(left && right);
    EXPECT_FLOAT_EQ(left->startLifetime, 0);
    gas.RenderHelper->SetState(State::ATTACK);
    const float speed = Record(kGas).splashAttackRadiusSpeed;
    // With a speed of 0 the two directions could not be told apart, so the record has to give a
    // positive one.
    ASSERT_GT(speed, 0);
    EXPECT_FLOAT_EQ(right->startSpeed, speed);
    // The puffs fly both ways because the left system gets the same speed with its sign reversed.
    EXPECT_FLOAT_EQ(left->startSpeed, -speed);
    EXPECT_FLOAT_EQ(right->startLifetime, gas.attackRange * 0.5f);
    EXPECT_FLOAT_EQ(left->startLifetime, gas.attackRange * 0.5f);
    EXPECT_TRUE(right->isPlaying() && left->isPlaying());
    gas.RenderHelper->SetState(State::IDLE);
    // The cloud falls quiet through a lifetime of 0; the test does not ask for the particle
    // systems to be stopped.
    EXPECT_FLOAT_EQ(right->startLifetime, 0);
    EXPECT_FLOAT_EQ(left->startLifetime, 0);
}

TEST_F(ArmatureRendererTest, ANestPlacesItsGunnerAfterHalfASecondAndTheGunnerDiesWithIt) {
    SceneItemBaseCtrl& nest = Add(kNest, true, 4);
    auto* sandbags = dynamic_cast<SackMGGuyPrefabCtrl*>(Prefab(nest));
    ASSERT_NE(sandbags, nullptr);
    host->SetStep(0.125f);
    // Three steps of 0.125 make 0.375 seconds, still short of the half second. Two more make
    // 0.625, which is past it.
    host->Frames(3);
    EXPECT_TRUE(ActiveEnemies(kNestGunner).empty()) << "not before 0.5 s";
    host->Frames(2);
    const std::vector<SceneItemBaseCtrl*> gunners = ActiveEnemies(kNestGunner);
    ASSERT_EQ(gunners.size(), 1u);
    SceneItemBaseCtrl* gunner = gunners.front();
    // The nest's renderer keeps a reference to its gunner, and through it passes on states and, at
    // the end, death.
    EXPECT_EQ(sandbags->_sackMGGuyController.get(), gunner);
    EXPECT_TRUE(gunner->isEnemy);
    EXPECT_NEAR(gunner->GetPositionX(), sandbags->SackMGGuyControllerPosition->transform().position().x,
                1e-4f);
    // The gunner takes over the nest's sorting order, so both are drawn at the same depth.
    EXPECT_EQ(gunner->RenderHelper->sortingOrder, nest.RenderHelper->sortingOrder);
    // The nest's states reach the gunner.
    nest.RenderHelper->SetState(State::ATTACK);
    EXPECT_EQ(gunner->RenderHelper->GetCurrentState(), State::ATTACK);

    nest.Kill();
    EXPECT_TRUE(gunner->isDestroyed) << "the gunner dies with its nest";
}

TEST_F(ArmatureRendererTest, ANestsDeathSparesAGunnerThatDiedFirstOrLivesAnotherLife) {
    host->SetStep(0.125f);
    // The gunner died first: it is not killed a second time.
    SceneItemBaseCtrl& first = Add(kNest, true, 4);
    host->Frames(5);
    ASSERT_EQ(ActiveEnemies(kNestGunner).size(), 1u);
    SceneItemBaseCtrl* gunner = ActiveEnemies(kNestGunner).front();
    int gunnerDeaths = 0;
    gunner->Kill();
    // A second kill could show itself in two ways: by a new killedTime or by the event. The
    // listener is added after the first kill, so it counts nothing but a repeat.
    const float killedAt = gunner->killedTime;
    gunner->OnItemKilledEvent.Add([&] { ++gunnerDeaths; });
    // Time has to move on here; otherwise a second kill would record the same moment and go
    // unnoticed.
    host->Frames(2);
    first.Kill();
    EXPECT_EQ(gunnerDeaths, 0);
    EXPECT_FLOAT_EQ(gunner->killedTime, killedAt);

    // The gunner's pooled item went back and now lives as another gunner: the old nest's death leaves
    // it alone.
    SceneItemBaseCtrl& second = Add(kNest, true, 2);
    host->Frames(5);
    // Two, because the first gunner is dead but his object is still active.
    ASSERT_EQ(ActiveEnemies(kNestGunner).size(), 2u);
    SceneItemBaseCtrl* secondGunner =
        dynamic_cast<SackMGGuyPrefabCtrl*>(Prefab(second))->_sackMGGuyController.get();
    ASSERT_NE(secondGunner, nullptr);
    // Both gunners go back to the pool while the second nest is still alive, so its reference now
    // points to an item that can be handed out again.
    secondGunner->Unload();
    gunner->Unload();
    SceneItemBaseCtrl& stranger = Add(kNestGunner, true, 6);
    ASSERT_TRUE(&stranger == secondGunner || &stranger == gunner);
    // Which of the two freed items the pool gives out first is not assumed. With a second new
    // gunner added, both are checked, and neither may die with the old nest.
    SceneItemBaseCtrl& other = Add(kNestGunner, true, 7);
    second.Kill();
    EXPECT_FALSE(stranger.isDestroyed);
    EXPECT_FALSE(other.isDestroyed);
}

}  // namespace
}  // namespace units_test
