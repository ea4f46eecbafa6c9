#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "LaneFixture.hpp"
#include "battle/StageItemBgPrefabCtrl.hpp"
#include "engine/input/BoxCollider.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/core/Canvas.hpp"
#include "engine/ui/core/RectTransform.hpp"
#include "engine/ui/graphics/UIImage.hpp"

namespace battle_test {
namespace {

// The real battle camera at 1920 x 1080 (300 screen pixels a world unit) over mission 45's lane, which
// runs from x 0 to the right limit at 29.9.
class Camera : public LaneFixture {
protected:
    void SetUp() override {
        LaneFixture::SetUp();
        if (HasFatalFailure()) return;
        host->EnableNullRendering(1920, 1080);
        engine::GameObject* object = engine::Instantiate(SceneController::kMainCamera, nullptr, true);
        ASSERT_NE(object, nullptr);
        controller = object->GetComponent<CameraController>();
        ASSERT_EQ(CameraController::instance.get(), controller);
        controller->OnTapGround.Add(
            [this](const CameraController::CameraEvent& evt) { taps.push_back(evt.point); });
        Init();
        Load(45);
    }

    // The camera in the middle of the lane, at rest, with both markers off the screen.
    void Centre(float x = 10) {
        SetCameraX(x);
        controller->_outOfLeftBoundary = false;
        controller->_outOfRightBoundary = false;
        controller->_panVelocity = {};
        host->Frame();
    }
    float CameraX() const { return controller->CameraObject()->transform().localPosition().x; }
    void SetCameraX(float x) {
        engine::Vector3 local = controller->CameraObject()->transform().localPosition();
        local.x = x;
        controller->CameraObject()->transform().SetLocalPosition(local);
    }
    // The screen x of a world x.
    float ScreenX(float worldX) const { return controller->MainCamera->WorldToScreenPoint({worldX, 0, 0}).x; }
    void Down(float x) {
        host->InjectPointerDown({x, 540});
        host->Frame();
    }
    void Move(float x) {
        host->InjectPointerMove({x, 540});
        host->Frame();
    }
    void Up(float x) {
        host->InjectPointerUp({x, 540});
        host->Frame();
    }

    CameraController* controller = nullptr;
    std::vector<engine::Vector3> taps;
};

TEST_F(Camera, ATapWithoutMovingIsOneTapOnTheGround) {
    Centre();
    const float before = CameraX();
    Down(960);
    Move(1000);  // 0.13 world units: below the drag threshold
    Up(1000);
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_NEAR(taps[0].x, 10 + 40.0f / 300, 1e-3f);
    EXPECT_EQ(CameraX(), before);

    // Off the ground colliders nothing is reported.
    for (auto* collider : RealStage()->gameObject().GetComponentsInChildren<engine::BoxCollider>(true))
        collider->SetEnabled(false);
    Down(960);
    Up(960);
    EXPECT_EQ(taps.size(), 1u);
}

TEST_F(Camera, TheInterfaceTakesItsTapsButAPanReleasedOverItStillEnds) {
    // A panel over the left half of the screen.
    engine::GameObject& root = engine::CreateUIObject("Canvas");
    root.AddComponent<engine::Canvas>().UpdateRootPlacement();
    engine::GameObject& panel = engine::CreateUIObject("Panel", &root);
    engine::RectTransform::Ensure(panel).Set({0, 0}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    panel.AddComponent<engine::UIImage>();
    Centre();
    Down(300);
    Up(300);
    EXPECT_TRUE(taps.empty());
    EXPECT_EQ(CameraX(), 10);

    // Pan from the ground onto the panel and let go there: the drag ends and the glide takes over, so
    // the next press on the ground is a fresh gesture (a tap, not the rest of an old pan).
    Down(1500);
    Move(1430);
    Move(900);
    Move(800);
    EXPECT_TRUE(controller->_isPanningScene);
    Up(800);
    EXPECT_FALSE(controller->_isPanningScene);
    EXPECT_FALSE(controller->_isDraggingSceneStarted);
    host->RunFor(3);
    Down(1500);
    Up(1500);
    EXPECT_EQ(taps.size(), 1u);
}

TEST_F(Camera, APanKeepsTheGrabbedPointUnderTheFingerThenGlides) {
    Centre();
    Down(960);
    Move(890);  // starts the drag (past 0.2 world units) and anchors the grabbed point here
    const float anchor = controller->_previousDragPoint.x;
    Move(590);  // one world unit further left
    EXPECT_NEAR(CameraX(), 11, 1e-4f);
    EXPECT_NEAR(ScreenX(anchor), 590, 0.01f);
    EXPECT_TRUE(taps.empty());

    // On release the last pan's velocity goes on, losing (1 - 2 * frame time) every frame.
    Up(590);
    const float decay = 1 - 2.0f / 60;
    EXPECT_NEAR(CameraX(), 11 + decay, 1e-4f);
    host->Frame();
    EXPECT_NEAR(CameraX(), 11 + decay + decay * decay, 1e-4f);
    // It stops once below 0.05 a frame, and the release that ended the drag was no tap.
    host->RunFor(3);
    const float stopped = CameraX();
    host->Frame();
    EXPECT_EQ(CameraX(), stopped);
    EXPECT_EQ(controller->_panVelocity.x, 0);
    EXPECT_TRUE(taps.empty());
}

TEST_F(Camera, FingersThreeDoNothingAndASecondOneReanchors) {
    Centre();
    for (int finger = 0; finger < 3; ++finger)
        host->InjectTouch(finger, engine::TouchPhase::Began, {900.0f + 10 * finger, 540});
    host->Frame();
    for (int finger = 0; finger < 3; ++finger)
        host->InjectTouch(finger, engine::TouchPhase::Moved, {300.0f + 10 * finger, 540});
    host->Frame();
    host->Frame();
    EXPECT_EQ(CameraX(), 10);
    for (int finger = 0; finger < 3; ++finger)
        host->InjectTouch(finger, engine::TouchPhase::Ended, {300.0f + 10 * finger, 540});
    host->Frame();
    host->Frame();

    // One finger pans; a second one re-anchors without a jump.
    host->InjectTouch(0, engine::TouchPhase::Began, {960, 540});
    host->Frame();
    host->InjectTouch(0, engine::TouchPhase::Moved, {890, 540});
    host->Frame();
    host->InjectTouch(0, engine::TouchPhase::Moved, {790, 540});
    host->Frame();
    const float panned = CameraX();
    EXPECT_NEAR(panned, 10 + 100.0f / 300, 1e-4f);
    host->InjectTouch(1, engine::TouchPhase::Began, {400, 540});
    host->Frame();
    EXPECT_NEAR(CameraX(), panned, 1e-5f);
    host->InjectTouch(0, engine::TouchPhase::Moved, {730, 540});
    host->Frame();
    EXPECT_NEAR(CameraX(), panned + 60.0f / 300, 1e-4f);
}

TEST_F(Camera, SoftEdgeEasesBackAndADeeperMarkerSnaps) {
    Centre(4);
    // Pan the left marker 50 pixels into the screen and hold it there.
    const float start = ScreenX(0);  // -240
    Down(600);
    Move(670);
    Move(670 + (50 - start));
    EXPECT_NEAR(ScreenX(0), 50, 0.05f);
    host->Frame();
    EXPECT_NEAR(ScreenX(0), 50, 0.05f);  // held while the finger is down
    EXPECT_TRUE(controller->_outOfLeftBoundary);
    // Released: back at 10 world units a second until the marker has left the screen.
    const float held = CameraX();
    Up(670 + (50 - start));
    EXPECT_NEAR(CameraX(), held + 10.0f / 60, 1e-4f);
    host->Frame();
    EXPECT_FALSE(controller->_outOfLeftBoundary);
    const float rest = CameraX();
    host->Frame();
    EXPECT_EQ(CameraX(), rest);

    // 300 pixels in: snapped back to 100 at once.
    Centre(4);
    Down(600);
    Move(670);
    Move(670 + (300 - ScreenX(0)));
    EXPECT_NEAR(ScreenX(0), 100, 0.05f);
}

TEST_F(Camera, TheRightMarkerSnapsAndReportsTheEnd) {
    int reached = 0;
    controller->OnCameraReachedRight.Add([&reached] { ++reached; });
    ASSERT_TRUE(controller->CameraClampRight);
    EXPECT_EQ(controller->CameraClampRight.get(), RealStage()->CameraClampRight.get());
    const float right = controller->CameraClampRight->transform().position().x;
    Centre(right - 4.9f);  // the right marker just off the right edge
    Down(960);
    Move(890);
    Move(90);  // pans 2.67 units: the marker would stand 290 pixels inside
    EXPECT_NEAR(ScreenX(right), 1920 - 100, 0.05f);
    EXPECT_EQ(reached, 1);
    EXPECT_TRUE(controller->_outOfRightBoundary);
}

TEST_F(Camera, TheBattleOpensAtTheLeftEndAndGlidesRight) {
    scene->UnloadMission();
    Load(45);
    host->Frame();
    EXPECT_NEAR(ScreenX(0), 100, 0.05f);
    const float opened = CameraX();
    host->RunFor(0.2f);
    EXPECT_NEAR(CameraX() - opened, 0.2f, 0.02f);
    host->RunFor(1);
    EXPECT_LE(ScreenX(0), 0);
    const float rest = CameraX();
    host->Frame();
    EXPECT_EQ(CameraX(), rest);
    EXPECT_EQ(controller->MainCamera->orthographicSize, 1.8f);
}

TEST_F(Camera, AnItemDragStartsAtOnceAndLeavesTheCamera) {
    Centre();
    controller->dragAndDropSceneItem = true;
    Down(960);
    EXPECT_TRUE(controller->_isDraggingSceneStarted);
    EXPECT_NEAR(controller->_previousDragPoint.x, 10, 1e-4f);
    Move(1260);
    EXPECT_NEAR(controller->_previousDragPoint.x, 11, 1e-4f);
    EXPECT_EQ(CameraX(), 10);
    EXPECT_FALSE(controller->IsUsingUI());
    Up(1260);
    EXPECT_FALSE(controller->_isDraggingSceneStarted);
    EXPECT_NEAR(controller->_previousDragPoint.x, 11, 1e-4f);
    EXPECT_TRUE(taps.empty());
}

TEST_F(Camera, DisabledPanLeavesTheGestureAloneButTheGlideRunsOut) {
    Centre();
    Down(960);
    Move(890);
    Move(590);
    controller->DisablePan(true);
    Move(300);
    EXPECT_NEAR(CameraX(), 11, 1e-4f);
    EXPECT_TRUE(controller->_isPanningScene);
    EXPECT_TRUE(controller->_isDraggingSceneStarted);
    controller->_isPanningScene = false;  // as if released before the switch
    host->Frame();
    EXPECT_GT(CameraX(), 11);
}

TEST_F(Camera, TheWheelScrollsTheLane) {
    Centre();
    host->InjectWheel({0, 2});
    host->Frame();
    EXPECT_NEAR(CameraX(), 10 + 2 * CameraController::kWheelStep, 1e-5f);
    host->InjectWheel({0, -1});
    host->Frame();
    EXPECT_NEAR(CameraX(), 10 + CameraController::kWheelStep, 1e-5f);
}

TEST_F(Camera, ASecondShakeExtendsTheFirst) {
    Centre();
    const engine::Vector3 rest = controller->transform().localPosition();
    controller->ShakeCamera(0.1f, 0.5f);
    host->Frame();
    EXPECT_TRUE(controller->isShaking);
    controller->ShakeCamera(0.2f, 1.0f);
    EXPECT_EQ(controller->shakeAmount, 0.2f);
    host->RunFor(0.9f);
    EXPECT_TRUE(controller->isShaking);
    host->RunFor(0.2f);
    EXPECT_FALSE(controller->isShaking);
    EXPECT_EQ(controller->shakeDuration, 0);
    // The rest position is where the second request found the object.
    const engine::Vector3 now = controller->transform().localPosition();
    EXPECT_NEAR(now.x, controller->_originalPos.x, 1e-6f);
    EXPECT_NEAR((now - rest).x, (controller->_originalPos - rest).x, 1e-6f);
}

TEST_F(Camera, FocusLandsOnThePointAndMinusOneZoomsToTheDefault) {
    Centre(12);
    controller->ZoomCamera(1.2f, 0.5f);
    host->RunFor(0.6f);
    EXPECT_NEAR(controller->MainCamera->orthographicSize, 1.2f, 1e-4f);
    controller->FocusCamera({20, 0.5f, 0}, 2, -1);
    host->RunFor(2.1f);
    EXPECT_NEAR(controller->MainCamera->orthographicSize, ScaleWidthCamera::instance->defaultOrthographicSize,
                1e-4f);
    // The pan of the camera object is compensated: the point is in the middle of the view.
    EXPECT_NEAR(controller->MainCamera->transform().position().x, 20, 1e-3f);
}

TEST(ScaleWidthCameraSize, KeepsTheLaneSpanOnEveryScreen) {
    struct Case {
        int width, height;
        float size;
    };
    for (const Case& c :
         {Case{1920, 1080, 1.8f}, Case{1280, 720, 1.8f}, Case{2400, 1080, 1.44f}, Case{1024, 768, 2.4f}})
        EXPECT_FLOAT_EQ(ScaleWidthCamera::OrthographicSizeFor(640, 100, c.width, c.height), c.size)
            << c.width << "x" << c.height;
    // Halves round to the even neighbour: 640 / 1280 * 725 = 362.5 gives 362.
    EXPECT_FLOAT_EQ(ScaleWidthCamera::OrthographicSizeFor(640, 100, 1280, 725), 1.81f);
}

TEST(ScaleWidthCameraSize, PlacesTheCameraOnAWideScreen) {
    engine::TestHost host;
    host.EnableNullRendering(2400, 1080);
    engine::GameObject& object = engine::GameObject::Create("Camera", nullptr, false);
    auto& camera = object.AddComponent<engine::Camera>();
    auto& scale = object.AddComponent<ScaleWidthCamera>();
    scale.MainCamera = &camera;
    object.SetActive(true);
    EXPECT_FLOAT_EQ(camera.orthographicSize, 1.44f);
    EXPECT_FLOAT_EQ(scale.defaultOrthographicSize, 1.44f);
    const engine::Vector3 at = object.transform().localPosition();
    EXPECT_FLOAT_EQ(at.x, 0);
    EXPECT_FLOAT_EQ(at.y, 0.72f);
    EXPECT_FLOAT_EQ(at.z, -10);
    engine::DestroyImmediate(&object);
}

TEST_F(Camera, BackdropLayersFollowThePanByTheirRelativeVelocity) {
    EXPECT_FLOAT_EQ(StageItemBgPrefabCtrl::ParallaxX(3, 10, 0.25f), 10.5f);
    EXPECT_FLOAT_EQ(StageItemBgPrefabCtrl::ParallaxX(3, 10, 1), 3);
    EXPECT_FLOAT_EQ(StageItemBgPrefabCtrl::ParallaxX(3, 10, 0), 13);

    Centre(5);
    scene->OnUpdateScenePan();
    auto* container = scene->StageItemBGContainer.get();
    engine::GameObject* bg = container->FindChild("BG_1");
    ASSERT_NE(bg, nullptr);
    ASSERT_TRUE(bg->activeSelf());
    auto* backdrop = bg->GetComponent<StageItemBgPrefabCtrl>();
    ASSERT_FALSE(backdrop->ParallaxLayers.empty());
    std::vector<float> before;
    for (auto& layer : backdrop->ParallaxLayers)
        before.push_back(layer->transform().position().x);
    // A pan of 10 to the right, through the gesture.
    Down(1800);
    Move(1730);
    for (int i = 1; i <= 5; ++i)
        Move(1730.0f - 300 * i);
    host->InjectWheel({0, 10});  // and five more with the wheel
    host->Frame();
    EXPECT_NEAR(CameraX(), 15, 1e-3f);
    for (std::size_t i = 0; i < backdrop->ParallaxLayers.size(); ++i) {
        const float rv = backdrop->ParallaxLayers[i]->relativeVelocity;
        EXPECT_NEAR(backdrop->ParallaxLayers[i]->transform().position().x - before[i], 10 * (1 - rv), 1e-3f)
            << i;
    }
}

}  // namespace
}  // namespace battle_test
