// The mortar team, drawn from its shipped sprite group on the game's own stage of mission 30, headless at
// 1280x720 and 1920x1080: its gun point lies where its pixel sheet puts it in every frame of every set,
// and its attack effect shown at the gun point is drawn around that point's pixel. With
// LANEWAR_UNIT_SCREENS set to a folder the pictures are kept there to be looked at.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "battle/LaneFixture.hpp"
#include "engine/core/Templates.hpp"
#include "engine/core/Transform.hpp"
#include "engine/platform/Image.hpp"
#include "engine/render/Camera.hpp"
#include "units/SceneItemRenderHelperCtrl.hpp"
#include "units/SceneItemSpriteCtrl.hpp"

namespace units_test {
namespace {

constexpr int kMortarTeam = 410;

class SpriteGroupScreensTest : public battle_test::LaneFixture {
protected:
    void Shoot(const std::string& name) {
        const char* folder = std::getenv("LANEWAR_UNIT_SCREENS");
        if (folder == nullptr) return;
        EXPECT_TRUE(host->SaveScreenshot(std::string(folder) + "/" + name));
    }

    void Run(int width, int height) {
        host->EnableHeadlessRendering(width, height);
        ASSERT_NE(engine::Instantiate(SceneController::kMainCamera, nullptr, true), nullptr);
        const auto record = items->GetSceneItemById(kMortarTeam);
        ASSERT_TRUE(record);
        ASSERT_EQ(record->renderData.prefabSpriteName, "Sprites_MortarTeam");
        ASSERT_TRUE(record->attackFXs && !record->attackFXs->empty());
        const std::string effect = record->attackFXs->front();
        // The game's own effect of that name.
        ASSERT_TRUE(engine::Templates::Has(effect)) << effect;
        Init();
        Load(5);
        host->RunFor(2.0f);

        const float left = Lane()->TrenchPosition(0).x;
        SceneItemBaseCtrl* mortar = scene->AddSceneItem(kMortarTeam, {}, false, {left + 1.0f, 0, 0});
        ASSERT_NE(mortar, nullptr);
        SceneItemSpriteCtrl* sprite = mortar->RenderHelper->spriteInstance.get();
        ASSERT_NE(sprite, nullptr);
        engine::Transform& eye = engine::Camera::main()->transform();
        eye.SetPosition({left + 1.3f, eye.position().y, eye.position().z});

        // The sheet's gun point, (35, 20) from the top-left of a 48 x 32 frame whose feet are at (22, 30):
        // 0.13 ahead of and 0.10 above the feet, in every frame of every set.
        const auto feet = [mortar] { return mortar->RenderHelper->RenderContainer->transform().position(); };
        for (const Data::State state : {Data::State::IDLE, Data::State::WALK, Data::State::ATTACK}) {
            mortar->RenderHelper->SetState(state);
            for (int f = 0; f < 10; ++f) {
                host->Frame();
                const engine::Vector3 gun = mortar->RenderHelper->GetGunPointPosition();
                ASSERT_NEAR(gun.x - feet().x, 0.13f, 1e-4) << sprite->_currentAnimation << " " << f;
                ASSERT_NEAR(gun.y - feet().y, 0.10f, 1e-4) << sprite->_currentAnimation << " " << f;
            }
        }

        // Paused, nothing else moves: the effect shown at the gun point is the only change.
        host->SetTimeScale(0);
        eye.SetPosition({left + 1.3f, eye.position().y, eye.position().z});
        host->Frame();
        const engine::Image before = host->CaptureFrame();
        const engine::Vector3 gun = mortar->RenderHelper->GetGunPointPosition();
        ASSERT_NE(scene->ShowParticle(effect, gun, 0, -1), nullptr);
        host->Frame();
        const engine::Image after = host->CaptureFrame();
        Shoot("spritegroup_" + std::to_string(width) + ".png");

        // The pixels the effect changed gather around the gun point's pixel.
        const engine::Vector3 at = engine::Camera::main()->WorldToScreenPoint(gun);
        double sumX = 0, sumY = 0;
        int changed = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (before.Pixel(x, y) != after.Pixel(x, y)) {
                    sumX += x;
                    sumY += height - 1 - y;  // screen rows from the bottom
                    ++changed;
                }
        ASSERT_GT(changed, 20);
        // One art pixel is 2 screen pixels at 1280x720, 3 at 1920x1080.
        const double art = height / 360.0;
        EXPECT_NEAR(sumX / changed, at.x, 2 * art);
        EXPECT_NEAR(sumY / changed, at.y, 2 * art);

        // The mortar team itself is drawn there: hiding its renderer changes the pixels above its feet.
        const engine::Vector3 base = engine::Camera::main()->WorldToScreenPoint(feet());
        sprite->gameObject().SetActive(false);
        host->Frame();
        const engine::Image hidden = host->CaptureFrame();
        int figure = 0;
        for (int y = static_cast<int>(base.y); y < static_cast<int>(base.y + 32 * art); ++y)
            for (int x = static_cast<int>(base.x - 24 * art); x < static_cast<int>(base.x + 24 * art); ++x)
                if (x >= 0 && x < width && y >= 0 && y < height &&
                    after.Pixel(x, height - 1 - y) != hidden.Pixel(x, height - 1 - y))
                    ++figure;
        EXPECT_GT(figure, static_cast<int>(100 * art * art)) << "pixels of the figure";
        host->SetTimeScale(1);
    }
};

TEST_F(SpriteGroupScreensTest, At1280x720) {
    Run(1280, 720);
}

TEST_F(SpriteGroupScreensTest, At1920x1080) {
    Run(1920, 1080);
}

}  // namespace
}  // namespace units_test
