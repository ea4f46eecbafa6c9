// Headless renders: radial fills cover exactly the swept angles, masks clip, canvas groups fade.
#include <cmath>

#include "UiTestSupport.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/graphics/CanvasGroup.hpp"
#include "engine/ui/graphics/RectMask.hpp"

namespace engine::uitest {
namespace {

struct RadialCase {
    UIImage::Origin360 origin;
    bool clockwise;
    float amount;
    float angle;  // degrees, clockwise from 12 o'clock
    bool filled;
};

class RadialFillTest : public ::testing::TestWithParam<RadialCase> {};

bool IsRed(Color c) { return c.r > 0.8f && c.g < 0.2f && c.b < 0.2f; }
bool IsDark(Color c) { return c.r < 0.2f && c.g < 0.2f && c.b < 0.2f; }

TEST_P(RadialFillTest, CoversTheSweptAngles) {
    const RadialCase& c = GetParam();
    TestHost host;
    host.EnableHeadlessRendering(640, 480);
    GameObject& canvasObject = CreateUIObject("Canvas");
    Canvas& canvas = canvasObject.AddComponent<Canvas>();
    canvas.scaleMode = CanvasScaleMode::ConstantPixelSize;
    GameObject& backdrop = CreateUIObject("Backdrop", &canvasObject);
    RectTransform::Ensure(backdrop).StretchToParent();
    backdrop.AddComponent<UIImage>().SetColor(Color::black());
    GameObject& o = CreateUIObject("Fill", &canvasObject);
    RectTransform::Ensure(o).SetSizeDelta({300, 300});
    UIImage& img = o.AddComponent<UIImage>();
    img.SetColor(Color::red());
    img.SetType(UIImage::Type::Filled);
    img.SetFillMethod(UIImage::FillMethod::Radial360);
    img.SetFillOrigin(static_cast<int>(c.origin));
    img.SetFillClockwise(c.clockwise);
    img.SetFillAmount(c.amount);
    host.Frame();
    const Image frame = host.CaptureFrame();
    ASSERT_FALSE(frame.empty());
    const float a = c.angle * Mathf::Deg2Rad;
    const Vector2 p{320 + 100 * std::sin(a), 240 + 100 * std::cos(a)};
    const Color px = frame.GetPixelAtScreenPoint(p);
    if (c.filled) {
        EXPECT_TRUE(IsRed(px)) << "angle " << c.angle << ": " << px.r << "," << px.g << "," << px.b;
    } else {
        EXPECT_TRUE(IsDark(px)) << "angle " << c.angle << ": " << px.r << "," << px.g << "," << px.b;
    }
}

using O = UIImage::Origin360;
INSTANTIATE_TEST_SUITE_P(
    Angles, RadialFillTest,
    ::testing::Values(
        // From the top, clockwise, a quarter: 12 to 3 o'clock.
        RadialCase{O::Top, true, 0.25f, 10, true}, RadialCase{O::Top, true, 0.25f, 80, true},
        RadialCase{O::Top, true, 0.25f, 100, false}, RadialCase{O::Top, true, 0.25f, 350, false},
        // Sixty per cent: up to 216 degrees.
        RadialCase{O::Top, true, 0.6f, 200, true}, RadialCase{O::Top, true, 0.6f, 230, false},
        // Anticlockwise from the top: the left side first.
        RadialCase{O::Top, false, 0.25f, 350, true}, RadialCase{O::Top, false, 0.25f, 10, false},
        // From the bottom (6 o'clock), clockwise: towards 9 o'clock.
        RadialCase{O::Bottom, true, 0.25f, 200, true}, RadialCase{O::Bottom, true, 0.25f, 260, true},
        RadialCase{O::Bottom, true, 0.25f, 160, false},
        // From the right (3 o'clock), clockwise, half: the lower half.
        RadialCase{O::Right, true, 0.5f, 135, true}, RadialCase{O::Right, true, 0.5f, 45, false},
        // Full and empty.
        RadialCase{O::Left, true, 1.0f, 123, true}, RadialCase{O::Left, true, 0.0f, 270, false}));

TEST(UiRenderTest, MaskClipsAndGroupAlphaFades) {
    TestHost host;
    host.EnableHeadlessRendering(640, 480);
    GameObject& canvasObject = CreateUIObject("Canvas");
    Canvas& canvas = canvasObject.AddComponent<Canvas>();
    canvas.scaleMode = CanvasScaleMode::ConstantPixelSize;
    GameObject& maskObject = CreateUIObject("Mask", &canvasObject);
    RectTransform::Ensure(maskObject).SetSizeDelta({100, 100});
    maskObject.AddComponent<RectMask>();
    GameObject& big = CreateUIObject("Big", &maskObject);
    RectTransform::Ensure(big).SetSizeDelta({400, 400});
    big.AddComponent<UIImage>().SetColor(Color::red());
    GameObject& faded = CreateUIObject("Faded", &canvasObject);
    RectTransform::Ensure(faded).Set({0, 0}, {0, 0}, {0, 0}, {10, 10}, {50, 50});
    faded.AddComponent<UIImage>().SetColor(Color::white());
    faded.AddComponent<CanvasGroup>().alpha = 0.5f;
    host.Frame();
    const Image frame = host.CaptureFrame();
    EXPECT_TRUE(IsRed(frame.GetPixelAtScreenPoint({320, 240})));
    EXPECT_TRUE(IsRed(frame.GetPixelAtScreenPoint({320 + 45, 240 - 45})));
    EXPECT_TRUE(IsDark(frame.GetPixelAtScreenPoint({320 + 60, 240})));  // outside the mask
    const Color half = frame.GetPixelAtScreenPoint({30, 30});
    EXPECT_NEAR(half.r, 0.5f, 0.05f);
}

TEST(UiRenderTest, CameraCanvasMapsScreenPointsThroughItsCamera) {
    TestHost host;
    Screen::SetFallbackSize(1920, 1080);
    GameObject& camObject = GameObject::Create("Camera");
    camObject.transform().SetPosition({3, -2, -10});
    Camera& cam = camObject.AddComponent<Camera>();
    cam.orthographicSize = 5;
    GameObject& canvasObject = CreateUIObject("Canvas");
    Canvas& canvas = canvasObject.AddComponent<Canvas>();
    canvas.SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas.SetWorldCamera(&cam);
    canvas.UpdateRootPlacement();
    EXPECT_EQ(canvas.renderMode(), RenderMode::ScreenSpaceCamera);
    GameObject& box = CreateUIObject("Box", &canvasObject);
    RectTransform& rt = RectTransform::Ensure(box);
    rt.Set({0, 0}, {0, 0}, {0, 0}, {100, 200}, {50, 50});
    Vector2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, {110, 230}, &cam, local));
    EXPECT_NEAR(local.x, 10, 1e-2f);
    EXPECT_NEAR(local.y, 30, 1e-2f);
    // The box's corner lies where the camera shows that screen point.
    Vector3 corners[4];
    rt.GetWorldCorners(corners);
    const Vector2 s = RectTransformUtility::WorldToScreenPoint(&cam, corners[0]);
    EXPECT_NEAR(s.x, 100, 1e-2f);
    EXPECT_NEAR(s.y, 200, 1e-2f);
    box.AddComponent<UIImage>();
    host.Frame();
    host.InjectPointerMove({120, 220});
    host.Frame();
    EXPECT_TRUE(EventSystem::current().IsPointerOverGameObject());
    Screen::SetFallbackSize(1280, 720);
}

}  // namespace
}  // namespace engine::uitest
