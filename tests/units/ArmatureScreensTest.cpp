// The weapon objects drawn on the game's own stage of mission 5, headless at 1280x720 and 1920x1080: a gas
// cloud attacking, an aircraft and an enemy machine-gun nest with its gunner, each drawn where its item
// stands (hiding its armature changes the pixels there). With LANEWAR_UNIT_SCREENS set to a folder the
// pictures are kept there to be looked at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "battle/LaneFixture.hpp"
#include "engine/armature/Armature.hpp"
#include "engine/core/Templates.hpp"
#include "engine/core/Transform.hpp"
#include "engine/platform/Image.hpp"
#include "engine/render/Camera.hpp"
#include "units/SceneItemPrefabCtrl.hpp"
#include "units/SceneItemRenderHelperCtrl.hpp"
#include "units/WeaponPrefabCtrls.hpp"

namespace units_test {
namespace {

class ArmatureScreensTest : public battle_test::LaneFixture {
protected:
    void Shoot(const std::string& name) {
        const char* folder = std::getenv("LANEWAR_UNIT_SCREENS");
        if (folder == nullptr) return;
        EXPECT_TRUE(host->SaveScreenshot(std::string(folder) + "/" + name));
    }

    static engine::Armature* ArmatureOf(const SceneItemBaseCtrl& item) {
        SceneItemPrefabCtrl* prefab = item.RenderHelper ? item.RenderHelper->prefabInstance.get() : nullptr;
        return prefab ? prefab->Armature.get() : nullptr;
    }

    // Pixels that change, in a box of `half` world units about the item's feet and `up` above them, when
    // the item's armature is hidden.
    int Drawn(const SceneItemBaseCtrl& item, const engine::Image& shown, float half, float up) {
        engine::Armature* armature = ArmatureOf(item);
        if (armature == nullptr) return 0;
        armature->gameObject().SetActive(false);
        host->Frame();
        const engine::Image hidden = host->CaptureFrame();
        armature->gameObject().SetActive(true);
        const engine::Camera* camera = engine::Camera::main();
        const engine::Vector3 feet = item.transform().position();
        const engine::Vector3 low = camera->WorldToScreenPoint(feet + engine::Vector3(-half, -0.3f, 0));
        const engine::Vector3 high = camera->WorldToScreenPoint(feet + engine::Vector3(half, up, 0));
        const int w = shown.width, h = shown.height;
        int changed = 0;
        for (int y = std::max(0, static_cast<int>(low.y)); y < std::min(h, static_cast<int>(high.y)); ++y)
            for (int x = std::max(0, static_cast<int>(low.x)); x < std::min(w, static_cast<int>(high.x)); ++x)
                if (shown.Pixel(x, h - 1 - y) != hidden.Pixel(x, h - 1 - y)) ++changed;
        return changed;
    }

    void Run(int width, int height) {
        host->EnableHeadlessRendering(width, height);
        ASSERT_NE(engine::Instantiate(SceneController::kMainCamera, nullptr, true), nullptr);
        Init();
        Load(5);
        host->RunFor(2.0f);
        host->SetStep(1.0f / 30);
        const float left = Lane()->TrenchPosition(0).x;
        engine::Transform& eye = engine::Camera::main()->transform();
        eye.SetPosition({left + 3.0f, eye.position().y, eye.position().z});

        SceneItemBaseCtrl* gas = scene->AddSceneItem(66, {}, false, {left + 1.0f, 0, 0});
        SceneItemBaseCtrl* aircraft = scene->AddSceneItem(141, {}, false, {left + 3.0f, 2.2f, 0});
        SceneItemBaseCtrl* nest = scene->AddSceneItem(75, {}, true, {left + 5.2f, 0, 0});
        ASSERT_TRUE(gas && aircraft && nest);
        ASSERT_TRUE(ArmatureOf(*gas) && ArmatureOf(*aircraft) && ArmatureOf(*nest));
        gas->RenderHelper->SetState(Data::State::ATTACK);
        aircraft->RenderHelper->SetState(Data::State::WALK);
        host->RunFor(1.0f);  // the nest's gunner is placed, the gas spreads
        auto* sandbags = dynamic_cast<SackMGGuyPrefabCtrl*>(nest->RenderHelper->prefabInstance.get());
        ASSERT_TRUE(sandbags && sandbags->_sackMGGuyController);

        host->SetTimeScale(0);
        host->Frame();
        const engine::Image shown = host->CaptureFrame();
        Shoot("weapons_" + std::to_string(width) + ".png");
        const float art = static_cast<float>(height) / 360.0f;  // screen pixels per art pixel
        EXPECT_GT(Drawn(*gas, shown, 1.5f, 1.5f), static_cast<int>(60 * art * art)) << "gas cloud";
        EXPECT_GT(Drawn(*aircraft, shown, 1.5f, 1.0f), static_cast<int>(60 * art * art)) << "aircraft";
        EXPECT_GT(Drawn(*nest, shown, 1.0f, 1.0f), static_cast<int>(60 * art * art)) << "nest";
        EXPECT_GT(Drawn(*sandbags->_sackMGGuyController, shown, 0.6f, 1.0f), static_cast<int>(20 * art * art))
            << "gunner";
        host->SetTimeScale(1);
    }
};

TEST_F(ArmatureScreensTest, At1280x720) {
    Run(1280, 720);
}

TEST_F(ArmatureScreensTest, At1920x1080) {
    Run(1920, 1080);
}

}  // namespace
}  // namespace units_test
