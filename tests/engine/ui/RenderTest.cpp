// Headless renders: radial fills cover exactly the swept angles, masks clip, canvas groups fade, plain
// panels are device fills with the pixels textured quads gave, and what a panel hides is not drawn.
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "UiTestSupport.hpp"
#include "engine/platform/RenderDevice.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/Texture.hpp"
#include "engine/ui/core/CanvasRenderer.hpp"
#include "engine/ui/graphics/CanvasGroup.hpp"
#include "engine/ui/graphics/RectMask.hpp"
#include "engine/ui/graphics/Text.hpp"
#include "engine/ui/theme/Theme.hpp"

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

bool IsRed(Color c) {
    return c.r > 0.8f && c.g < 0.2f && c.b < 0.2f;
}
bool IsDark(Color c) {
    return c.r < 0.2f && c.g < 0.2f && c.b < 0.2f;
}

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

// A small scene of untextured images of every kind a window has: an opaque backdrop and panel, a
// translucent panel over them, an opaque panel faded by its group, one clipped by a mask, a radial
// fill (not a rectangle), a textured sliced button between them, and a fully transparent blocker on
// top. With `whiteSprite`, every untextured image shows a plain white texture instead: the same
// picture drawn the way plain images were drawn before (textured quads).
void BuildPanels(bool whiteSprite, float scale = 1) {
    static const std::uint32_t kWhite[4] = {0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu};
    const std::shared_ptr<Sprite> white = Sprite::Create(Texture::FromPixels(2, 2, kWhite));
    GameObject& canvasObject = CreateUIObject("Canvas");
    Canvas& canvas = canvasObject.AddComponent<Canvas>();
    canvas.scaleMode = CanvasScaleMode::ConstantPixelSize;
    canvas.constantScaleFactor = scale;
    auto image = [&](GameObject& parent, const char* name, Vector2 min, Vector2 size,
                     Color color) -> UIImage& {
        GameObject& o = CreateUIObject(name, &parent);
        RectTransform::Ensure(o).Set({0, 0}, {0, 0}, {0, 0}, min, size);
        UIImage& img = o.AddComponent<UIImage>();
        img.SetColor(color);
        if (whiteSprite) img.SetSprite(white);
        return img;
    };
    image(canvasObject, "Backdrop", {0, 0}, {320, 240}, Color::FromRGBA8(31, 36, 25));
    image(canvasObject, "Panel", {20, 20}, {200, 120}, Color::FromRGBA8(72, 82, 58));
    GameObject& button = CreateUIObject("Button", &canvasObject);
    RectTransform::Ensure(button).Set({0, 0}, {0, 0}, {0, 0}, {40, 100}, {120, 40});
    UIImage& sliced = button.AddComponent<UIImage>();
    sliced.SetSprite(Theme::buttonSprite());
    sliced.SetType(UIImage::Type::Sliced);
    image(canvasObject, "Veil", {100, 60}, {180, 100}, Color(0.9f, 0.3f, 0.2f, 0.5f));
    image(canvasObject, "Faded", {10, 170}, {80, 50}, Color::FromRGBA8(200, 200, 40))
        .gameObject()
        .AddComponent<CanvasGroup>()
        .alpha = 0.25f;
    GameObject& mask = CreateUIObject("Mask", &canvasObject);
    RectTransform::Ensure(mask).Set({0, 0}, {0, 0}, {0, 0}, {240, 170}, {60, 50});
    mask.AddComponent<RectMask>();
    image(mask, "Clipped", {-30, -30}, {200, 200}, Color::FromRGBA8(40, 90, 220));
    UIImage& radial = image(canvasObject, "Radial", {130, 170}, {60, 60}, Color::FromRGBA8(230, 230, 230));
    radial.SetType(UIImage::Type::Filled);
    radial.SetFillAmount(0.6f);
    image(canvasObject, "Blocker", {0, 0}, {320, 240}, Color(0, 0, 0, 0));
}

// Marks the pixels of a 320x240 target within a pixel of an edge of any rectangle in the canvas:
// where an edge at a fractional position falls on one side or the other.
std::vector<char> EdgePixels() {
    std::vector<char> edge(320 * 240, 0);
    auto mark = [&](int x, int y) {
        if (x >= 0 && y >= 0 && x < 320 && y < 240) edge[static_cast<std::size_t>(y) * 320 + x] = 1;
    };
    std::vector<RectTransform*> rects;
    GameObject& canvas = *GameObject::Find("Canvas");
    for (Graphic* g : canvas.GetComponentsInChildren<Graphic>(true))
        rects.push_back(&g->rectTransform());
    for (RectMask* m : canvas.GetComponentsInChildren<RectMask>(true))
        rects.push_back(RectTransform::Of(m->gameObject()));
    for (RectTransform* rt : rects) {
        Vector3 c[4];
        rt->GetWorldCorners(c);  // screen pixels, y up
        const float x0 = c[0].x, x1 = c[2].x, y0 = 240 - c[2].y, y1 = 240 - c[0].y;
        for (int y = static_cast<int>(y0) - 1; y <= static_cast<int>(y1) + 1; ++y)
            for (const float ex : {x0, x1})
                for (int x = static_cast<int>(ex) - 1; x <= static_cast<int>(ex) + 1; ++x)
                    mark(x, y);
        for (int x = static_cast<int>(x0) - 1; x <= static_cast<int>(x1) + 1; ++x)
            for (const float ey : {y0, y1})
                for (int y = static_cast<int>(ey) - 1; y <= static_cast<int>(ey) + 1; ++y)
                    mark(x, y);
    }
    return edge;
}

TEST(UiRenderTest, PlainPanelsAreDeviceFillsWithThePixelsOfTexturedQuads) {
    // At scale 1 every edge is on a pixel boundary and the pictures are the same to the bit. At 2/3
    // (a 1920x1080 layout in 1280x720) a fill takes the pixels whose centres it covers, as triangles
    // do, where the textured quad rounded its edges down: only pixels on an edge may differ.
    for (const float scale : {1.0f, 2.0f / 3.0f}) {
        SCOPED_TRACE("scale " + std::to_string(scale));
        Image before, after;
        std::vector<char> edges;
        for (const bool whiteSprite : {true, false}) {
            TestHost host;
            Theme::Init();
            host.EnableHeadlessRendering(320, 240);
            BuildPanels(whiteSprite, scale);
            host.Frame();
            (whiteSprite ? before : after) = host.CaptureFrame();
            edges = EdgePixels();
        }
        ASSERT_EQ(before.pixels.size(), 320u * 240u);
        ASSERT_EQ(after.pixels.size(), before.pixels.size());
        int differing = 0, first = -1;
        for (std::size_t i = 0; i < before.pixels.size(); ++i) {
            if (before.pixels[i] == after.pixels[i] || (scale != 1.0f && edges[i])) continue;
            if (differing++ == 0) first = static_cast<int>(i);
        }
        EXPECT_EQ(differing, 0) << "first at x " << first % 320 << ", y " << first / 320 << ": " << std::hex
                                << (first >= 0 ? before.pixels[static_cast<std::size_t>(first)] : 0u)
                                << " became "
                                << (first >= 0 ? after.pixels[static_cast<std::size_t>(first)] : 0u);
    }
}

TEST(UiRenderTest, PlainPanelsGoToDeviceFillsAndTransparentBlockersDrawNothing) {
    TestHost host;
    Theme::Init();
    host.EnableNullRendering(320, 240);
    BuildPanels(false);
    host.Frame();
    auto& device = *static_cast<NullRenderDevice*>(host.renderDevice());
    const std::uint64_t fills = device.fills, opaque = device.opaqueFills, draws = device.drawCalls,
                        copies = device.copies;
    CanvasRenderer::ResetStats();
    host.Frame();
    // Backdrop, panel, veil, faded and clipped panels are fills; the backdrop, the panel and the
    // clipped panel opaque.
    EXPECT_EQ(device.fills - fills, 5u);
    EXPECT_EQ(device.opaqueFills - opaque, 3u);
    // The sliced button's two large parts are rectangle copies, its small parts triangles (three
    // runs between the copies); the radial fill is triangles of another texture.
    EXPECT_EQ(device.copies - copies, 2u);
    EXPECT_EQ(device.drawCalls - draws, 4u);
    EXPECT_EQ(CanvasRenderer::stats().invisible, 1) << "the transparent blocker";
}

TEST(UiRenderTest, AnOpaquePanelHidesWhatIsDrawnBeforeItUnderneath) {
    for (const bool headless : {false, true}) {
        SCOPED_TRACE(headless ? "headless" : "null device");
        TestHost host;
        Theme::Init();
        if (headless) {
            host.EnableHeadlessRendering(320, 240);
        } else {
            host.EnableNullRendering(320, 240);
        }
        BuildPanels(false);
        // A window over the whole screen, with a label and a small translucent badge of its own.
        Canvas* canvas = GameObject::Find("Canvas")->GetComponent<Canvas>();
        GameObject& window = CreateUIObject("Window", &canvas->gameObject());
        RectTransform::Ensure(window).StretchToParent();
        window.AddComponent<UIImage>().SetColor(Color::FromRGBA8(38, 44, 32));
        GameObject& badge = CreateUIObject("Badge", &window);
        RectTransform::Ensure(badge).Set({0, 0}, {0, 0}, {0, 0}, {10, 10}, {30, 30});
        badge.AddComponent<UIImage>().SetColor(Color(1, 1, 1, 0.5f));
        GameObject& label = CreateUIObject("Label", &window);
        RectTransform::Ensure(label).Set({0, 0}, {0, 0}, {0, 0}, {100, 100}, {120, 40});
        label.AddComponent<Text>().SetText("Player");
        host.Frame();
        CanvasRenderer::ResetStats();
        host.Frame();
        EXPECT_EQ(CanvasRenderer::stats().hidden, 7) << "every part of the panels scene";
        EXPECT_EQ(CanvasRenderer::stats().fills, 2) << "the window and its badge";
        if (headless) {
            const Image frame = host.CaptureFrame();
            EXPECT_EQ(frame.Pixel(200, 20) >> 8, 0x262C20u);
            const Color badgePixel = frame.GetPixel(20, 220);  // white at half over (38, 44, 32)
            EXPECT_NEAR(badgePixel.r * 255, 146.5f, 1.0f);
            EXPECT_NEAR(badgePixel.g * 255, 149.5f, 1.0f);
            EXPECT_NEAR(badgePixel.b * 255, 143.5f, 1.0f);
        }
    }
}

}  // namespace
}  // namespace engine::uitest
