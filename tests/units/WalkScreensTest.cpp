// Units on the game's own stage of mission 30, drawn headless at 1280x720 and 1920x1080: the stationary
// enemies stand mirrored in their trenches, and units walking for one second move by their speed and
// show their run frames while entrenched ones show their idle frames. With LANEWAR_UNIT_SCREENS set to a
// folder the pictures are kept there to be looked at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "battle/LaneFixture.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/Camera.hpp"
#include "units/SceneItemAttackHelperCtrl.hpp"
#include "units/SceneItemPixelSpriteCtrl.hpp"
#include "units/SceneItemRenderHelperCtrl.hpp"
#include "units/SceneItemWalkHelperCtrl.hpp"

namespace units_test {
namespace {

class WalkScreensTest : public battle_test::LaneFixture {
protected:
    void Shoot(const std::string& name) {
        const char* folder = std::getenv("LANEWAR_UNIT_SCREENS");
        if (folder == nullptr) return;
        EXPECT_TRUE(host->SaveScreenshot(std::string(folder) + "/" + name));
    }

    static bool InRange(const SceneItemBaseCtrl& unit, const char* range) {
        const SceneItemPixelSpriteCtrl* pixel = unit.RenderHelper->pixelSpriteInstance.get();
        if (pixel == nullptr) return false;
        for (const auto& tag : pixel->animations)
            if (tag.name == range) return pixel->_currentFrame >= tag.from && pixel->_currentFrame <= tag.to;
        return false;
    }

    void Run(int width, int height) {
        host->EnableHeadlessRendering(width, height);
        engine::GameObject* camera = engine::Instantiate(SceneController::kMainCamera, nullptr, true);
        ASSERT_NE(camera, nullptr);
        // A HARD profile of mission 30, every stationary piece unlocked.
        for (int id : StageItemBaseCtrl::kStationaryCandidates)
            items->GetSceneItemById(id)->npcUnlockRank = 0;
        items->GetMissionItem(30)->difficulty = Data::DIFFICULTY::HARD;
        Init();
        Load(30);
        host->RunFor(2.0f);  // the stationary enemies come one second after the start
        std::vector<SceneItemBaseCtrl*> stationary;
        for (SceneItemBaseCtrl* unit : OnField(true))
            if (unit->itemId != 706 && unit->RenderHelper->pixelSpriteInstance) stationary.push_back(unit);
        std::string placed;
        for (SceneItemBaseCtrl* unit : OnField(true))
            placed += std::to_string(unit->itemId) + (unit->isInTrench ? "T " : " ");
        ASSERT_FALSE(stationary.empty()) << "mission 30 places stationary enemies: " << placed;
        for (SceneItemBaseCtrl* unit : stationary) {
            EXPECT_EQ(unit->transform().localScale().x, -1) << "mirrored";
            EXPECT_TRUE(InRange(*unit, "Idle"));
        }

        // Walkers of both sides between the first two trenches, in the camera's view.
        const float left = Lane()->TrenchPosition(0).x;
        const float right = Lane()->TrenchPosition(1).x;
        ASSERT_GT(right - left, 3.0f);
        SceneItemBaseCtrl* player = scene->AddSceneItem(56, {}, false, {left + 0.2f, 0, 0});
        SceneItemBaseCtrl* enemy = scene->AddSceneItem(56, {}, true, {right - 0.2f, 0, 0});
        ASSERT_NE(player, nullptr);
        ASSERT_NE(enemy, nullptr);
        player->WalkHelper->StartWalk();
        enemy->WalkHelper->StartWalk();
        // The walk alone: nobody fires in these pictures.
        for (const bool side : {false, true})
            for (SceneItemBaseCtrl* unit : OnField(side))
                unit->AttackHelper->SetEnabled(false);
        engine::Transform& eye = engine::Camera::main()->transform();
        const engine::Vector3 middle{(left + right) / 2, eye.position().y, eye.position().z};
        eye.SetPosition(middle);
        host->Frames(3);
        const engine::Camera* view = engine::Camera::main();
        ASSERT_NE(view, nullptr);
        for (const SceneItemBaseCtrl* unit : {player, enemy}) {
            const engine::Vector3 at = view->WorldToViewportPoint(unit->transform().position());
            EXPECT_GT(at.x, 0.05f) << unit->isEnemy;
            EXPECT_LT(at.x, 0.95f) << unit->isEnemy;
        }
        const std::string size = std::to_string(width);
        Shoot("units_" + size + "_a.png");
        const float playerX = player->currentPositionX();
        const float enemyX = enemy->currentPositionX();
        host->RunFor(1.0f);
        eye.SetPosition(middle);
        host->Frame();
        Shoot("units_" + size + "_b.png");
        const float step = 1.0f / 60;
        EXPECT_NEAR(player->currentPositionX() - playerX, player->WalkHelper->_speed * (1 + step), 0.02f);
        EXPECT_NEAR(enemyX - enemy->currentPositionX(), enemy->WalkHelper->_speed * (1 + step), 0.02f);
        EXPECT_TRUE(InRange(*player, "Run"));
        EXPECT_TRUE(InRange(*enemy, "Run"));
        EXPECT_TRUE(InRange(*stationary.front(), "Idle"));
    }
};

TEST_F(WalkScreensTest, At1280x720) {
    Run(1280, 720);
}

TEST_F(WalkScreensTest, At1920x1080) {
    Run(1920, 1080);
}

}  // namespace
}  // namespace units_test
