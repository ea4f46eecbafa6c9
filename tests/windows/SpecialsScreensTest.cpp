// The special weapons in a real battle, through the real start-up, drawn at 1280 x 720 and 1920 x 1080:
// a field-gun shell mid-flight with its smoke trail, an enemy gas cloud with its "GAS GAS GAS!" notice and
// the soldiers of both sides masked, an artillery strike's shells, and an aircraft's strafing shots with
// their tracers. The pictures go to the build folder's
// "screenshots".

#include <filesystem>
#include <string>

#include "app/AppTestSupport.hpp"
#include "battle/SceneController.hpp"
#include "battle/StageItemBaseCtrl.hpp"
#include "battle/WaypointsHelperCtrl.hpp"
#include "data/Items.hpp"
#include "data/SceneItemData.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/TrailRenderer.hpp"
#include "engine/storage/PlayerPrefs.hpp"
#include "engine/ui/graphics/Text.hpp"
#include "ui/MessageLogItemCtrl.hpp"
#include "ui/UIController.hpp"
#include "ui/overlay/GameOverlayWindowCtrl.hpp"
#include "units/ProjectileCtrl.hpp"
#include "units/SceneItemAttackHelperCtrl.hpp"
#include "units/SceneItemBaseCtrl.hpp"
#include "units/SceneItemPixelSpriteCtrl.hpp"
#include "units/SceneItemRenderHelperCtrl.hpp"
#include "units/ShotTracerCtrl.hpp"

namespace app_test {
namespace {

constexpr int kRifleman = 56;
constexpr int kFieldGunShell = 3604;
constexpr int kGas = 66;
constexpr int kArtillery = 76;
constexpr int kAircraft = 141;

class SpecialsScreensTest : public AppTest {
protected:
    std::string Shot(const std::string& name) const {
        return std::string(LANEWAR_WINDOW_SCREENSHOTS) + "/specials-" + name + "-" + std::to_string(width_) +
               "x" + std::to_string(height_) + ".png";
    }
    // Runs undrawn for `seconds`, then draws two frames so the next capture shows the state reached.
    void Wait(float seconds) {
        host->DisableRendering();
        host->RunFor(seconds);
        host->EnableHeadlessRendering(width_, height_);
        host->Frames(2);
    }
    static bool LogShows(const std::string& message) {
        UIController* ui = UIController::Current();
        engine::GameObject* log = ui ? ui->MessageLogContainer.get() : nullptr;
        if (log == nullptr) return false;
        for (engine::GameObject* line : log->children())
            if (auto* item = line->GetComponent<MessageLogItemCtrl>();
                item && item->Text && item->Text->text() == message)
                return true;
        return false;
    }
    void Play(int width, int height);
    int width_ = 0, height_ = 0;
};

void SpecialsScreensTest::Play(int width, int height) {
    std::filesystem::create_directories(LANEWAR_WINDOW_SCREENSHOTS);
    width_ = width;
    height_ = height;
    engine::PlayerPrefs::SetInt("location_1_wins", 3);
    host->EnableHeadlessRendering(width, height);
    SceneController::developmentBattle = 4;
    GameEntry::Start();
    ASSERT_TRUE(host->RunUntil(
        [] { return GameOverlayWindowCtrl::instance && GameOverlayWindowCtrl::instance->IsActive(); }, 1200));
    SceneController& scene = *SceneController::Current();
    Wait(0.5f);

    // Everything happens in the middle of the view.
    const engine::Vector3 eye = engine::Camera::main()->transform().position();
    const WaypointsHelperCtrl* lane = scene.stage->WaypointsHelper.get();
    ASSERT_NE(lane, nullptr);
    const float ground = lane->StartPoint->transform().position().y;
    const float x = eye.x;
    const auto post = [&](int id, bool enemy, float at) {
        SceneItemBaseCtrl* item = scene.AddSceneItem(id, {}, enemy, {at, ground, 0});
        EXPECT_NE(item, nullptr);
        if (item && item->AttackHelper) item->AttackHelper->SetEnabled(false);
        return item;
    };
    SceneItemBaseCtrl* gunner = post(kRifleman, false, x - 2.5f);
    SceneItemBaseCtrl* friendA = post(kRifleman, false, x - 0.4f);
    SceneItemBaseCtrl* foe = post(kRifleman, true, x + 1.8f);
    ASSERT_TRUE(gunner && friendA && foe);
    for (SceneItemBaseCtrl* unit : {gunner, friendA, foe})
        unit->healthPoints = unit->fullHealthPoints = 100000;

    // A field-gun shell at the foe: pictured on the rise of its arc, its trail behind it.
    ProjectileCtrl* shell = scene.DropProjectile(kFieldGunShell, *gunner, foe->GetPosition());
    ASSERT_NE(shell, nullptr);
    host->DisableRendering();
    const float middle = gunner->GetPosition().x + (foe->GetPosition().x - gunner->GetPosition().x) * 0.4f;
    ASSERT_TRUE(host->RunUntil(
        [&] { return shell->projectileStarted && shell->transform().position().x >= middle; }, 600));
    host->EnableHeadlessRendering(width_, height_);
    host->Frames(2);
    EXPECT_TRUE(shell->projectileStarted);
    EXPECT_GE(shell->SmokeTrail->positionCount(), 3);
    EXPECT_GT(shell->transform().position().y, ground + 0.3f) << "up on its arc";
    EXPECT_TRUE(host->SaveScreenshot(Shot("shell")));
    Wait(2);
    EXPECT_GT(foe->fullHealthPoints - foe->healthPoints, 0) << "the shell's blast";

    // The enemy's gas: the notice, the enemy masked at once; the player buys masks for their own.
    SceneItemBaseCtrl* gas = post(kGas, true, x + 0.6f);
    ASSERT_NE(gas, nullptr);
    gas->AttackHelper->SetEnabled(true);
    host->Frames(2);
    EXPECT_TRUE(scene.isGasAttackEnemy);
    EXPECT_TRUE(LogShows("GAS GAS GAS!"));
    EXPECT_TRUE(foe->isMaskActivated);
    scene.UseMask(false);
    EXPECT_TRUE(friendA->isMaskActivated);
    EXPECT_TRUE(gunner->isMaskActivated);
    // The masks are drawn on both sides' soldiers.
    for (SceneItemBaseCtrl* unit : {gunner, friendA, foe}) {
        const SceneItemPixelSpriteCtrl* pixel = unit->RenderHelper->pixelSpriteInstance.get();
        ASSERT_NE(pixel, nullptr);
        EXPECT_TRUE(pixel->IsWearingMask() && pixel->Mask->activeInHierarchy()) << unit->isEnemy;
    }
    Wait(1.5f);
    EXPECT_TRUE(LogShows("GAS GAS GAS!"));
    EXPECT_TRUE(host->SaveScreenshot(Shot("gas")));
    Wait(10);
    EXPECT_FALSE(scene.isGasAttackEnemy) << "the cloud has ended";

    // An artillery strike ahead of the player's units: its shells burst over the foe.
    Data::SceneItemData& artillery = *Items::instance->GetSceneItemById(kArtillery);
    artillery.attackStartTimeMin = artillery.attackStartTimeMax = 0.2f;
    SceneItemBaseCtrl* battery = post(kArtillery, false, x + 1);
    ASSERT_NE(battery, nullptr);
    battery->AttackHelper->SetEnabled(true);
    host->DisableRendering();
    ASSERT_TRUE(host->RunUntil([&] { return battery->AttackHelper->_attackCycle >= 3; }, 600));
    host->EnableHeadlessRendering(width_, height_);
    host->Frames(3);
    EXPECT_TRUE(host->SaveScreenshot(Shot("artillery")));

    // An aircraft's strafing run: pictured while a shot's tracer is halfway to the ground, its trail behind.
    Data::SceneItemData& aircraft = *Items::instance->GetSceneItemById(kAircraft);
    aircraft.attackStartTimeMin = aircraft.attackStartTimeMax = 0.2f;
    // Dropped as high above the lane as a drag may place it.
    SceneItemBaseCtrl* plane = scene.AddSceneItem(kAircraft, {}, false, {x + 0.5f, ground + 1, 0});
    ASSERT_NE(plane, nullptr);
    plane->AttackHelper->SetEnabled(true);
    const ShotTracerCtrl* halfway = nullptr;
    const auto tracerHalfway = [&] {
        for (const auto& pool : scene.particlesPooler) {
            if (pool.itemToPool != "Trail01") continue;
            for (const auto& clone : pool.pooledItems) {
                if (!clone || !clone->activeSelf()) continue;
                const auto* tracer = clone->GetComponentInChildren<ShotTracerCtrl>();
                if (tracer && tracer->flying && tracer->travelled >= tracer->distance * 0.45f)
                    halfway = tracer;
            }
        }
        return halfway != nullptr;
    };
    host->DisableRendering();
    ASSERT_TRUE(host->RunUntil(tracerHalfway, 900));
    host->EnableHeadlessRendering(width_, height_);
    host->Frames(2);
    EXPECT_TRUE(halfway->flying) << "still on its way";
    EXPECT_TRUE(halfway->Trail->positionCount() >= 2) << "the trail behind the tracer";
    EXPECT_TRUE(host->SaveScreenshot(Shot("aircraft")));
    SceneController::developmentBattle.reset();
}

TEST_F(SpecialsScreensTest, ShellGasAndArtilleryAt1280x720) {
    Play(1280, 720);
}

TEST_F(SpecialsScreensTest, ShellGasAndArtilleryAt1920x1080) {
    Play(1920, 1080);
}

}  // namespace
}  // namespace app_test
