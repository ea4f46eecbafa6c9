// The orchestrator's pools by template name: look-ups, give-backs to every pool of a name, particle
// effects that give themselves back, and battles that leave no clones behind.
#include <gtest/gtest.h>

#include "LaneHarness.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "units/ParticleItemCtrl.hpp"
#include "units/SceneItemPrefabCtrl.hpp"
#include "units/SceneItemUICtrl.hpp"

namespace battle_test {
namespace {

class SceneControllerPoolsTest : public LaneHarness {
protected:
    // The base set-up comes first because it creates the scene. The templates and pool entries
    // follow, and Init comes last so that it finds them in place.
    void SetUp() override {
        LaneHarness::SetUp();
        engine::Templates::Register("HealthBarPrefab",
                                    [](engine::GameObject& root) { root.AddComponent<SceneItemUICtrl>(); });
        engine::Templates::Register(
            "Armature_Rifleman", [](engine::GameObject& root) { root.AddComponent<SceneItemPrefabCtrl>(); });
        engine::Templates::Register("BloodSplatterFX", [](engine::GameObject& root) {
            root.AddComponent<ParticleItemCtrl>();
            engine::GameObject::Create("Emitter", &root).AddComponent<engine::ParticleSystem>().duration =
                1.5f;
        });
        // Only this test's pools.
        scene->particlesPooler.clear();
        scene->sceneItemUIPooler.clear();
        scene->sceneItemPrefabsPoolers.emplace_back("Armature_Rifleman", 4);
        scene->particlesPooler.emplace_back("BloodSplatterFX", 2);
        // Two pools share one name on purpose, for the test of give-backs by name.
        scene->sceneItemUIPooler.emplace_back("HealthBarPrefab", 2);
        scene->sceneItemUIPooler.emplace_back("HealthBarPrefab", 2);
        Init();
    }
};

// Names are case-sensitive, and each kind of item is looked up in its own pools. An unknown name
// gives null, which ShowParticle passes on to its caller.
TEST_F(SceneControllerPoolsTest, LookUpsFindTheirPoolByExactNameOnly) {
    SceneItemPrefabCtrl* look = scene->GetSceneItemPrefabByName("Armature_Rifleman");
    ASSERT_NE(look, nullptr);
    EXPECT_TRUE(look->gameObject().activeSelf());
    EXPECT_EQ(look->gameObject().parent(), scene->ArmaturePrefabsPoolContainer.get());
    EXPECT_EQ(scene->GetSceneItemPrefabByName("armature_rifleman"), nullptr);
    EXPECT_EQ(scene->GetSceneItemSpriteByName("Armature_Rifleman"), nullptr) << "another kind's array";
    EXPECT_EQ(scene->GetParticleByName("NoSuchEffect"), nullptr);
    EXPECT_EQ(scene->ShowParticle("NoSuchEffect", {0, 0, 0}, 0, 1), nullptr);
    // Nothing is asserted here: giving back null only has to be harmless.
    scene->ReturnSceneItemUI(nullptr);
}

TEST_F(SceneControllerPoolsTest, AWidgetGoesBackToEveryPoolOfItsNameAndTheFirstKeepsHandingItOut) {
    SceneItemUICtrl* bar = scene->GetSceneItemUIByName("HealthBarPrefab");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(scene->sceneItemUIPooler[0].ActiveCount(), 1);
    scene->ReturnSceneItemUI(bar);
    EXPECT_FALSE(bar->gameObject().activeSelf());
    EXPECT_EQ(scene->GetSceneItemUIByName("HealthBarPrefab"), bar);
    EXPECT_EQ(scene->sceneItemUIPooler[1].ActiveCount(), 0) << "the second pool is never asked";
}

TEST_F(SceneControllerPoolsTest, AParticleIsPlacedTurnedAndGivenBackWhenItsTimeIsUp) {
    host->SetStep(0.125f);  // exact in binary: the give-back falls on a known frame
    struct Case {
        float time;
        int framesActive;
    };
    // The expected frames follow from the step of 0.125 s. A time of -1 takes the emitter's own
    // 1.5 s, which is 12 frames: active for 11, given back on the 12th. A time of 0.5 is 4 frames.
    // A time of 0 still leaves the effect active after the call and ends it on the next frame.
    for (const Case& c : {Case{-1, 11}, Case{0.5f, 3}, Case{0, 0}}) {
        SCOPED_TRACE("time " + std::to_string(c.time));
        ParticleItemCtrl* effect = scene->ShowParticle("BloodSplatterFX", {3, 1, 0}, 30, c.time);
        ASSERT_NE(effect, nullptr);
        EXPECT_FLOAT_EQ(effect->transform().position().x, 3);
        EXPECT_FLOAT_EQ(effect->transform().localEulerAngles().z, 30);
        // The y angle is left on the clone for the check after the loop, where the reused clone
        // must get a new z angle and keep its y of 45.
        effect->transform().SetLocalEulerAngles({0, 45, 30});
        host->Frames(c.framesActive);
        EXPECT_TRUE(effect->gameObject().activeSelf());
        host->Frame();
        EXPECT_FALSE(effect->gameObject().activeSelf()) << "given back";
        EXPECT_EQ(effect->gameObject().parent(), scene->ArmaturePrefabsPoolContainer.get());
    }
    ParticleItemCtrl* effect = scene->ShowParticle("BloodSplatterFX", {0, 0, 0}, 90, 1);
    EXPECT_FLOAT_EQ(effect->transform().localEulerAngles().y, 45) << "its y rotation is kept";
}

TEST_F(SceneControllerPoolsTest, BattlesLeaveNoClonesBehind) {
    auto clones = [&] {
        // The frame lets pending destructions finish, so the sum counts only the clones that
        // really stay.
        host->Frame();
        return scene->ArmaturePrefabsPoolContainer->childCount() + scene->SceneItemContainer->childCount();
    };
    // One battle is played and unloaded before the baseline is taken, so clones that stay for good
    // after a first battle are not mistaken for a leak.
    Load(4);
    scene->UnloadMission();
    const int settled = clones();
    for (int battle = 0; battle < 10; ++battle) {
        Load(10);
        SceneItemPrefabCtrl* look = scene->GetSceneItemPrefabByName("Armature_Rifleman");
        SceneItemUICtrl* bar = scene->GetSceneItemUIByName("HealthBarPrefab");
        scene->AddSceneItem(56, {}, false, {0, 0, 0});
        host->Frame();
        scene->Victory();
        scene->UnloadMission();
        // Given back late, as an item's unload does, after the renderer pools were rebuilt.
        scene->ReturnSceneItemPrefab(look);
        scene->ReturnSceneItemUI(bar);
    }
    EXPECT_EQ(clones(), settled);
    // Ten battles each put a user unit on the field, and the pool's size shows that unloading
    // freed them for reuse.
    EXPECT_EQ(scene->userUnitsPooler.pooledCount, 30);
}

}  // namespace
}  // namespace battle_test
