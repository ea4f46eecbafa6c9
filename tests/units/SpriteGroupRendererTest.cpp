// The sprite-group renderer: the state table and its fall-backs, the cell texture coordinates and the
// quad's place, the points that follow the frames, the gun's visibility, and the renderer reached through
// an item's render helper.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/SpriteGroup.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/QuadRenderer.hpp"
#include "engine/time/Time.hpp"
#include "engine/ui/animation/Animator.hpp"
#include "units/SceneItemSpriteCtrl.hpp"
#include "units/UnitHarness.hpp"

namespace units_test {
namespace {

using engine::GameObject;
using Sprite = SceneItemSpriteCtrl;

// A set as the composer writes it: 256 x 256 captures cropped to (40, 10, 30, 70), `frames` frames at
// 5 a line, 10 frames a second; frame f's gun point at (100 + f, 50 + 2f), its head at (60, 200 - f) and
// its mask at (70, 180) turned by f degrees.
SpriteSet MakeSet(const std::string& name, int frames, engine::Rect rect) {
    SpriteSet set;
    set.name = name;
    set.originalWidth = 256;
    set.originalHeight = 256;
    set.posX = 40;
    set.posY = 10;
    set.width = 30;
    set.height = 70;
    set.frames = frames;
    set.rows = 5;
    set.columns = (frames + 4) / 5;
    set.fps = 10;
    for (int f = 0; f < frames; ++f) {
        const float ff = static_cast<float>(f);
        for (float p : {70.0f, 180.0f, ff, 100 + ff, 50 + 2 * ff, 60.0f, 200 - ff})
            set.parameters.push_back(p);
    }
    set._InitPositions();
    set.rect = rect;
    return set;
}

std::shared_ptr<const SpriteGroup> MakeGroup(const std::vector<std::string>& names) {
    auto group = std::make_shared<SpriteGroup>("Sprites_Test");
    float x = 0;
    for (const std::string& name : names) {
        group->spriteSets.push_back(MakeSet(name, name == "Attack" ? 6 : 10, {x, 0.2f, 0.1f, 0.4f}));
        x += 0.1f;
    }
    return group;
}

const std::vector<std::string> kAllSets = {"Entry", "Idle", "Run", "Attack", "FallBack", "FallFront"};

class SpriteGroupRendererTest : public UnitHarness {
protected:
    Sprite& Make(const std::vector<std::string>& sets) {
        GameObject& object = GameObject::Create("Sprites_Test");
        Sprite::BuildTemplate(object, MakeGroup(sets), "Sprites_Test", nullptr);
        Sprite& sprite = *object.GetComponent<Sprite>();
        sprite.Gun = &GameObject::Create("Gun", &object);
        sprite.Mask = &GameObject::Create("Mask", &object);
        sprite.Mask->SetActive(false);
        return sprite;
    }
};

TEST_F(SpriteGroupRendererTest, StatesPlayTheirSetsAndOthersLeaveTheSetRunning) {
    struct Case {
        Data::State state;
        const char* set;
        int playTimes;
        bool gunShown;
    };
    const Case cases[] = {
        {Data::State::ENTRY, "Entry", 0, true},  {Data::State::IDLE, "Idle", 0, true},
        {Data::State::WALK, "Run", 0, false},    {Data::State::ATTACK, "Attack", 1, true},
        {Data::State::SHAKE, "Attack", 1, true}, {Data::State::HIT, "Attack", 1, true},
        {Data::State::IDLE, "Idle", 0, true},    {Data::State::WALK, "Run", 0, false},
        {Data::State::HIT, "Run", 0, true},
    };
    Sprite& sprite = Make(kAllSets);
    engine::Animator& animator = sprite.gameObject().AddComponent<engine::Animator>();
    sprite.Animator = &animator;
    sprite.Init();
    for (const Case& c : cases) {
        for (const std::string& name : kAllSets)
            animator.ResetTrigger(name);
        sprite.SetState(c.state);
        SCOPED_TRACE(static_cast<int>(c.state));
        EXPECT_EQ(sprite._currentAnimation, c.set);
        EXPECT_EQ(sprite._playTimes, c.playTimes);
        EXPECT_EQ(sprite.Gun->activeSelf(), c.gunShown);
        // The trigger names the set chosen; a state that chooses none sends no named trigger.
        const bool chooses = c.state != Data::State::SHAKE && c.state != Data::State::HIT;
        for (const std::string& name : kAllSets)
            EXPECT_EQ(animator.IsTriggerSet(name), chooses && name == c.set) << name;
    }
    sprite.SetState(Data::State::DESTROYED);
    EXPECT_FALSE(sprite.Gun->activeSelf());
    EXPECT_EQ(sprite._playTimes, 1);
}

TEST_F(SpriteGroupRendererTest, DeathsFallBackToTheFallSetTheGroupHas) {
    struct Case {
        std::vector<std::string> sets;
        Data::MissionType mission;
        std::set<std::string> seen;
    };
    const Case cases[] = {
        {{"Idle", "FallBack", "FallFront"}, Data::MissionType::CAMPAIGN, {"FallBack", "FallFront"}},
        {{"Idle", "FallBack"}, Data::MissionType::CAMPAIGN, {"FallBack"}},
        {{"Idle", "FallFront"}, Data::MissionType::CAMPAIGN, {"FallFront"}},
        {{"Idle", "FallBack", "FallFront"}, Data::MissionType::BOSSES, {"FallBack"}},
        // Neither: the death plays nothing and the last set stays.
        {{"Idle"}, Data::MissionType::CAMPAIGN, {"Idle"}},
    };
    for (const Case& c : cases) {
        scene->currentMissionType = c.mission;
        Sprite& sprite = Make(c.sets);
        std::set<std::string> seen;
        for (int i = 0; i < 30; ++i) {
            sprite.Init();
            sprite.SetState(Data::State::DESTROYED);
            seen.insert(sprite._currentAnimation);
        }
        EXPECT_EQ(seen, c.seen) << c.sets.size() << " sets, mission type " << static_cast<int>(c.mission);
    }
}

TEST_F(SpriteGroupRendererTest, CellsAreCutFromTheSetsRectangleLinesFromTheTop) {
    // R = (0.1, 0.2, 0.5, 0.4) holds 5 cells a line and 2 lines: a cell is 0.1 x 0.2. The picture leaves
    // out the 5-pixel margin: 5 / (30 + 10) of the cell's width, 5 / (70 + 10) of its height.
    auto group = std::make_shared<SpriteGroup>("Sprites_Test");
    group->spriteSets.push_back(MakeSet("Idle", 10, {0.1f, 0.2f, 0.5f, 0.4f}));
    GameObject& object = GameObject::Create("Sprites_Test");
    Sprite::BuildTemplate(object, group, "Sprites_Test", nullptr);
    Sprite& sprite = *object.GetComponent<Sprite>();
    sprite.Init();
    struct Case {
        int frame;
        float uMin, vMin;  // the cell's corner
    };
    // Frame 7: second line, third column: uMin = R.x + 2 R.width / 5, vMin = R.y.
    const Case cases[] = {{7, 0.1f + 2 * 0.5f / 5, 0.2f}, {0, 0.1f, 0.4f}, {4, 0.5f, 0.4f}, {9, 0.5f, 0.2f}};
    const float insetU = 0.1f * 5 / 40, insetV = 0.2f * 5 / 80;
    for (const Case& c : cases) {
        sprite.SetFrame(c.frame);
        SCOPED_TRACE(c.frame);
        const engine::Rect uv = sprite.currentUV();
        EXPECT_NEAR(uv.x, c.uMin + insetU, 1e-6);
        EXPECT_NEAR(uv.y, c.vMin + insetV, 1e-6);
        EXPECT_NEAR(uv.width, 0.1f - 2 * insetU, 1e-6);
        EXPECT_NEAR(uv.height, 0.2f - 2 * insetV, 1e-6);
        // The quad drawn gets them: bottom-left and top-right corners.
        EXPECT_NEAR(sprite.meshFilter->uvs[0].x, uv.x, 1e-6);
        EXPECT_NEAR(sprite.meshFilter->uvs[2].y, uv.y + uv.height, 1e-6);
    }
    // The quad covers the crop at its place in the captured frame, from the frame's centre.
    const engine::Transform& plane = sprite.renderPlane->transform();
    EXPECT_NEAR(plane.localScale().x, 0.3f, 1e-6);
    EXPECT_NEAR(plane.localScale().y, 0.7f, 1e-6);
    EXPECT_NEAR(plane.localPosition().x, (40 + 15 - 128) / 100.0f, 1e-6);
    EXPECT_NEAR(plane.localPosition().y, (10 + 35 - 128) / 100.0f, 1e-6);
}

TEST_F(SpriteGroupRendererTest, PointsFollowTheFrameOnGameTimeAndARestartShowsFrameZero) {
    Sprite& sprite = Make(kAllSets);
    sprite.Init();
    sprite.SetState(Data::State::WALK);
    // The restart puts every point at frame 0's place at once.
    EXPECT_NEAR(sprite.GunPoint->transform().localPosition().x, (100 - 128) / 100.0f, 1e-6);
    EXPECT_NEAR(sprite.GunPoint->transform().localPosition().y, (50 - 128) / 100.0f, 1e-6);
    EXPECT_NEAR(sprite.HeadPoint->transform().localPosition().y, (200 - 128) / 100.0f, 1e-6);
    const float start = sprite._playStartTime;
    for (int i = 0; i < 90; ++i) {
        host->Frame();
        const int f = static_cast<int>((engine::Time::time() - start) * 10) % 10;
        ASSERT_EQ(sprite._currentFrame, f);
        const engine::Vector3 gun = sprite.GunPoint->transform().localPosition();
        ASSERT_NEAR(gun.x, (100 + f - 128) / 100.0f, 1e-6) << "frame " << f;
        ASSERT_NEAR(gun.y, (50 + 2 * f - 128) / 100.0f, 1e-6) << "frame " << f;
        ASSERT_NEAR(sprite.HeadPoint->transform().localPosition().y, (200 - f - 128) / 100.0f, 1e-6);
        const engine::Vector3 g = sprite.GetGunPointPosition();
        ASSERT_NEAR(g.x, gun.x, 1e-6);
    }
    // Paused, the frame and its points stand still.
    host->SetTimeScale(0);
    const int frozen = sprite._currentFrame;
    host->Frames(20);
    EXPECT_EQ(sprite._currentFrame, frozen);
    host->SetTimeScale(1);

    // An attack plays once and holds its last cell.
    sprite.SetState(Data::State::ATTACK);
    host->RunFor(1.5f);
    EXPECT_EQ(sprite._currentFrame, 5);
    EXPECT_NEAR(sprite.GunPoint->transform().localPosition().x, (105 - 128) / 100.0f, 1e-6);
}

TEST_F(SpriteGroupRendererTest, TheMaskTakesItsRecordedPlaceAndTurnAndDeathTakesItOff) {
    Sprite& sprite = Make(kAllSets);
    sprite.Init();
    EXPECT_FALSE(sprite.Mask->activeSelf());
    sprite.WearMask(true);
    EXPECT_TRUE(sprite.Mask->activeSelf());
    sprite.SetState(Data::State::WALK);
    sprite.SetFrame(3);
    const engine::Transform& mask = sprite.Mask->transform();
    EXPECT_NEAR(mask.localPosition().x, (70 - 128) / 100.0f, 1e-6);
    EXPECT_NEAR(mask.localPosition().y, (180 - 128) / 100.0f, 1e-6);
    EXPECT_FLOAT_EQ(mask.localPosition().z, -0.1f);
    EXPECT_NEAR(mask.localEulerAngles().z, 3, 1e-4);
    // The stored sets are not changed by it.
    EXPECT_EQ(sprite.spriteGroup->spriteSets[2].maskPositions[3].z, 0);
    sprite.SetState(Data::State::DESTROYED);
    EXPECT_FALSE(sprite.Mask->activeSelf());
}

TEST_F(SpriteGroupRendererTest, InitPutsBackWhatTheLastLifeChanged) {
    host->SetStep(0.05f);
    Sprite& sprite = Make(kAllSets);
    sprite.Init();
    sprite.WearMask(true);
    sprite.StartBlink();
    sprite.FadeOut(0.5f);
    sprite.SetState(Data::State::DESTROYED);
    host->RunFor(0.4f);
    ASSERT_LT(sprite.meshFilter->colors[0].a, 1.0f);

    sprite.Init();
    EXPECT_FLOAT_EQ(sprite.meshFilter->colors[0].a, 1.0f);
    EXPECT_EQ(sprite._currentAnimation, "Idle");
    EXPECT_TRUE(sprite.Gun->activeSelf());
    EXPECT_FALSE(sprite.Mask->activeSelf());
    host->RunFor(1.0f);  // nothing of the old routines goes on
    EXPECT_FLOAT_EQ(sprite.meshFilter->colors[0].a, 1.0f);
}

TEST_F(SpriteGroupRendererTest, AnItemWhoseRecordNamesAGroupIsDrawnByIt) {
    auto group = MakeGroup(kAllSets);
    engine::Templates::Register("Sprites_Test", [group](GameObject& root) {
        Sprite::BuildTemplate(root, group, "Sprites_Test", nullptr);
        root.GetComponent<Sprite>()->Mask = &GameObject::Create("Mask", &root);
    });
    scene->sceneItemSpritesPoolers.emplace_back("Sprites_Test", 2);
    Data::SceneItemData& record = Record(kRifleman);
    record.renderData.prefabPixelSpriteName.clear();
    record.renderData.prefabSpriteName = "Sprites_Test";

    for (const bool enemy : {false, true}) {
        SceneItemBaseCtrl& item = Add(kRifleman, enemy, 2);
        SCOPED_TRACE(enemy ? "enemy" : "player");
        Sprite* sprite = item.RenderHelper->spriteInstance.get();
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(item.RenderHelper->pixelSpriteInstance.get(), nullptr);
        EXPECT_EQ(sprite->_currentAnimation, "Idle");
        EXPECT_EQ(sprite->_parent.get(), &item);
        // The draw order reaches the renderer as depth.
        EXPECT_FLOAT_EQ(sprite->transform().localPosition().z, -item.RenderHelper->sortingOrder / 1000.0f);
        // The gun point is frame 0's recorded place, mirrored with the enemy.
        const engine::Vector3 gun = item.RenderHelper->GetGunPointPosition();
        const engine::Vector3 container = item.RenderHelper->RenderContainer->transform().position();
        EXPECT_NEAR(gun.x - container.x, (enemy ? -1 : 1) * (100 - 128) / 100.0f, 1e-4);
        EXPECT_NEAR(gun.y - container.y, (50 - 128) / 100.0f, 1e-4);
        // Its head point is where the item's death effect appears.
        EXPECT_EQ(item.DeadStateParticleInstantiatePosition.get(), sprite->HeadPoint.get());
        item.RenderHelper->WearMask(true);
        EXPECT_TRUE(sprite->Mask->activeSelf());
        item.RenderHelper->SetState(Data::State::WALK);
        EXPECT_EQ(sprite->_currentAnimation, "Run");

        item.Unload();
        EXPECT_EQ(item.RenderHelper->spriteInstance.get(), nullptr);
        EXPECT_FALSE(sprite->gameObject().activeSelf());  // back in its pool
    }
}

TEST_F(SpriteGroupRendererTest, TheShippedMortarTeamFiresItsEffectFromItsGunPoint) {
    // The mortar team draws from Sprites_MortarTeam; its sheet's gun point is 0.13 ahead of and 0.10
    // above its feet, on either side.
    for (const bool enemy : {false, true}) {
        SceneItemBaseCtrl& mortar = Add(410, enemy, 1);
        SCOPED_TRACE(enemy ? "enemy" : "player");
        Sprite* sprite = mortar.RenderHelper->spriteInstance.get();
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->itemName, "Sprites_MortarTeam");
        ASSERT_TRUE(sprite->material);
        mortar.RenderHelper->SetState(Data::State::ATTACK);
        host->Frames(3);
        ASSERT_TRUE(Record(410).attackFXs && !Record(410).attackFXs->empty());
        mortar.PlayAttackEffects(0);
        ASSERT_EQ(mortar._attackFxs.size(), Record(410).attackFXs->size());
        const engine::Vector3 effect = mortar._attackFxs.front().effect->transform().position();
        const engine::Vector3 feet = mortar.RenderHelper->RenderContainer->transform().position();
        EXPECT_NEAR(effect.x - feet.x, enemy ? -0.13f : 0.13f, 1e-4);
        EXPECT_NEAR(effect.y - feet.y, 0.10f, 1e-4);
        mortar.Unload();
    }
}

}  // namespace
}  // namespace units_test
