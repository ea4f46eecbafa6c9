#include <gtest/gtest.h>

#include "engine/core/GameObject.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Graphics.hpp"
#include "engine/render/QuadRenderer.hpp"
#include "engine/render/RenderPipeline.hpp"
#include "engine/render/RenderTexture.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/testing/TestHost.hpp"

namespace engine {
namespace {

bool Near(Color a, Color b, float tol = 2.5f / 255.0f) {
    return std::fabs(a.r - b.r) <= tol && std::fabs(a.g - b.g) <= tol && std::fabs(a.b - b.b) <= tol &&
           std::fabs(a.a - b.a) <= tol;
}

::testing::AssertionResult ColorNear(const char* actualExpr, const char*, Color actual, Color expected) {
    if (Near(actual, expected)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << actualExpr << " = (" << actual.r << ", " << actual.g << ", " << actual.b << ", " << actual.a
           << "), expected (" << expected.r << ", " << expected.g << ", " << expected.b << ", " << expected.a
           << ")";
}
#define EXPECT_COLOR(actual, expected) EXPECT_PRED_FORMAT2(ColorNear, actual, expected)

QuadRenderer& Quad(const char* name, Rect rect, Color color, int order) {
    GameObject& o = GameObject::Create(name);
    auto& q = o.AddComponent<QuadRenderer>();
    q.SetRect(rect);
    q.SetColor(color);
    q.sortingOrder = order;
    return q;
}

TEST(RenderTexture, CameraIntoTextureReadsBackTheExpectedPixels) {
    TestHost host;
    host.EnableHeadlessRendering(320, 240);
    GameObject& camObj = GameObject::Create("Composer camera");
    camObj.transform().SetLocalPosition({0, 0, -10});
    auto& cam = camObj.AddComponent<Camera>();
    cam.targetTexture = RenderTexture::Create(100, 50);
    cam.orthographicSize = 2.5f;  // 10 pixels per unit; the view spans x -5..5, y -2.5..2.5
    cam.backgroundColor = Color(0, 0, 0, 0);
    // A red quad on the left half, a half-transparent green one over its right part.
    Quad("red", {-5, -2.5f, 5, 5}, Color::red(), 0);
    Quad("green", {-2, -1, 4, 2}, Color(0, 1, 0, 0.5f), 1);
    host.Frame();

    const Image img = cam.targetTexture->ReadImage();
    ASSERT_EQ(img.width, 100);
    ASSERT_EQ(img.height, 50);
    // Image rows count from the top; world (x, y) maps to column (x + 5) * 10, row (2.5 - y) * 10.
    EXPECT_COLOR(img.GetPixel(10, 25), Color::red());             // red only
    EXPECT_COLOR(img.GetPixel(40, 25), Color(0.5f, 0.5f, 0, 1));  // green over red
    EXPECT_COLOR(img.GetPixel(60, 25), Color(0, 0.5f, 0, 0.5f));  // green over transparent
    EXPECT_COLOR(img.GetPixel(90, 5), Color(0, 0, 0, 0));         // cleared, nothing drawn
    EXPECT_COLOR(img.GetPixel(40, 5), Color::red());              // above the green quad

    // The same contents as a CPU texture, rows from the bottom.
    auto tex = cam.targetTexture->ReadPixels();
    EXPECT_COLOR(tex->GetPixel(10, 49 - 25), Color::red());
    EXPECT_COLOR(tex->GetPixel(90, 49 - 5), Color(0, 0, 0, 0));

    // Nothing went to the screen but its black clear.
    EXPECT_COLOR(host.CaptureFrame().GetPixel(5, 5), Color::black());
}

TEST(RenderTexture, RenderCameraOnceOnDemand) {
    TestHost host;
    host.EnableHeadlessRendering(64, 64);
    GameObject& camObj = GameObject::Create("Camera");
    camObj.transform().SetLocalPosition({0, 0, -10});
    auto& cam = camObj.AddComponent<Camera>();
    cam.backgroundColor = Color::blue();
    Quad("white", {-1, -1, 2, 2}, Color::white(), 0);
    auto target = RenderTexture::Create(20, 20);
    cam.orthographicSize = 2;                             // 5 pixels per unit
    RenderPipeline::RenderCameraToTexture(cam, *target);  // outside any frame
    const Image img = target->ReadImage();
    EXPECT_COLOR(img.GetPixel(10, 10), Color::white());
    EXPECT_COLOR(img.GetPixel(1, 1), Color::blue());
}

TEST(Graphics, ScreenPixelsFollowTheCameraSpritesAndClipping) {
    TestHost host;
    host.EnableHeadlessRendering(200, 100);
    GameObject& camObj = GameObject::Create("Camera");
    camObj.transform().SetLocalPosition({0, 0, -10});
    auto& cam = camObj.AddComponent<Camera>();
    cam.orthographicSize = 5;  // 10 pixels per unit
    cam.backgroundColor = Color(0.2f, 0.2f, 0.2f);

    // A 4x2 texture: top row red, bottom row blue; flipped vertically it shows blue on top.
    const std::uint32_t px[] = {0xFF0000FFu, 0xFF0000FFu, 0xFF0000FFu, 0xFF0000FFu,
                                0x0000FFFFu, 0x0000FFFFu, 0x0000FFFFu, 0x0000FFFFu};
    auto tex = Texture::FromPixels(4, 2, px);
    tex->SetFilterMode(FilterMode::Point);
    GameObject& a = GameObject::Create("Sprite");
    a.transform().SetLocalPosition({-5, 0, 0});
    auto& sr = a.AddComponent<SpriteRenderer>();
    sr.sprite = Sprite::Create(tex, {}, {0.5f, 0.5f}, 0.4f);  // 10 x 5 world units
    GameObject& b = GameObject::Create("Flipped");
    b.transform().SetLocalPosition({5, 0, 0});
    auto& fr = b.AddComponent<SpriteRenderer>();
    fr.sprite = sr.sprite;
    fr.flipY = true;
    fr.color = Color(1, 1, 1, 0.5f);

    // An overlay fills a clipped white square at the top-left of the screen (top-left origin).
    RenderPipeline::AddOverlay(0, [] {
        Graphics::PushClipRect({10, 10, 20, 20});
        Graphics::PushClipRect({20, 0, 100, 100});  // intersects to (20, 10, 10, 20)
        Graphics::DrawQuad(nullptr, Rect(0, 0, 200, 100), Color::white());
        Graphics::PopClipRect();
        Graphics::PopClipRect();
    });
    host.Frame();
    const Image img = host.CaptureFrame();
    ASSERT_EQ(img.width, 200);
    EXPECT_COLOR(img.GetPixel(50, 30), Color::red());              // upper half of the left sprite
    EXPECT_COLOR(img.GetPixel(50, 70), Color::blue());             // lower half
    EXPECT_COLOR(img.GetPixel(150, 30), Color(0.1f, 0.1f, 0.6f));  // flipped: blue on top, half over grey
    EXPECT_COLOR(img.GetPixel(150, 70), Color(0.6f, 0.1f, 0.1f));  // and red below
    EXPECT_COLOR(img.GetPixel(25, 15), Color::white());            // inside both clips
    EXPECT_COLOR(img.GetPixel(15, 15), Color(0.2f, 0.2f, 0.2f));   // outside the second clip
    EXPECT_COLOR(img.GetPixel(25, 35), Color::red());              // below the clips: the sprite
    EXPECT_COLOR(img.GetPixelAtScreenPoint(Vector2(cam.WorldToScreenPoint({-5, 1, 0}))), Color::red());
    EXPECT_GE(RenderPipeline::lastFrameStats().renderers, 2);
}

TEST(Graphics, UntexturedGeometryBlendsLikeTexturedGeometry) {
    TestHost host;
    host.EnableHeadlessRendering(40, 20);
    GameObject& camObj = GameObject::Create("Camera");
    camObj.transform().SetLocalPosition({0, 0, -10});
    camObj.AddComponent<Camera>().backgroundColor = Color(1, 0, 0);
    const std::uint32_t white = 0xFFFFFFFFu;
    auto tex = Texture::FromPixels(1, 1, &white);
    RenderPipeline::AddOverlay(0, [&] {
        Graphics::DrawQuad(nullptr, Rect(0, 0, 20, 20), Color(0, 0, 1, 0.5f));
        Graphics::DrawQuad(tex.get(), Rect(20, 0, 20, 20), Rect(0, 0, 1, 1), Color(0, 0, 1, 0.5f));
    });
    host.Frame();
    const Image img = host.CaptureFrame();
    EXPECT_COLOR(img.GetPixel(10, 10), Color(0.5f, 0, 0.5f));  // half blue over red, no texture
    EXPECT_COLOR(img.GetPixel(30, 10), Color(0.5f, 0, 0.5f));  // the same through a texture
}

TEST(Graphics, FilledRectanglesTakeThePixelsWhoseCentresTheyCoverAndKeepTheirOrder) {
    TestHost host;
    host.EnableHeadlessRendering(40, 10);
    const Color red(1, 0, 0), blue(0, 0, 1), halfGreen(0, 1, 0, 0.5f);
    RenderPipeline::AddOverlay(0, [&] {
        Graphics::Clear(Color::black());
        // Neighbours sharing the fractional edge x = 10.6: no pixel left out, none painted twice.
        Graphics::FillRect(Rect(2.4f, 0, 8.2f, 10), halfGreen);
        Graphics::FillRect(Rect(10.6f, 0, 8.2f, 10), halfGreen);
        // Opaque over translucent: written as it is.
        Graphics::FillRect(Rect(20, 0, 10, 10), halfGreen);
        Graphics::FillRect(Rect(20, 0, 5, 10), red);
        // A quad after a fill lands on top of it, and a fill after a quad on top of that.
        Graphics::FillRect(Rect(30, 0, 10, 10), red);
        Graphics::DrawQuad(nullptr, Rect(32, 0, 6, 10), blue);
        Graphics::FillRect(Rect(34, 0, 2, 10), red);
        // Clipped away, and fully transparent: nothing.
        Graphics::PushClipRect(RectInt(0, 0, 40, 5));
        Graphics::FillRect(Rect(0, 6, 40, 4), red);
        Graphics::PopClipRect();
        Graphics::FillRect(Rect(0, 0, 40, 10), Color(1, 1, 1, 0));
    });
    host.Frame();
    const Image img = host.CaptureFrame();
    const Color black = Color::black(), green(0, 0.5f, 0);
    const std::pair<int, Color> row[] = {{1, black},  {2, green}, {10, green}, {11, green}, {18, green},
                                         {19, black}, {22, red},  {27, green}, {31, red},   {33, blue},
                                         {34, red},   {36, blue}, {38, red}};
    for (const auto& [x, expected] : row)
        EXPECT_COLOR(img.GetPixel(x, 8), expected) << "x " << x;
    EXPECT_EQ(RenderPipeline::lastFrameStats().fills, 6)
        << "the clipped and the transparent ones are not filled";
}

TEST(Graphics, NothingHappensWithoutADevice) {
    TestHost host;
    GameObject::Create("Camera").AddComponent<Camera>();
    Quad("q", {0, 0, 1, 1}, Color::white(), 0);
    host.Frame();
    EXPECT_EQ(RenderPipeline::lastFrameStats().cameras, 0);
    EXPECT_TRUE(host.CaptureFrame().empty());
    EXPECT_EQ(Graphics::TargetSize(), Vector2Int(1280, 720));
}

}  // namespace
}  // namespace engine
