// Quads that are plain rectangles of texels go to the device as rectangle copies, batched by
// texture and blending, unblended for opaque textures. The picture must be the one the same quads
// give as triangles, except where the triangles lose a texel row or column to inexact texture
// coordinates (the software renderer truncates them; copies round them to the texel edge).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/platform/RenderDevice.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Graphics.hpp"
#include "engine/render/QuadRenderer.hpp"
#include "engine/render/RenderPipeline.hpp"
#include "engine/render/RenderTexture.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/testing/TestHost.hpp"

namespace engine {
namespace {

// Restores the default (copies on) however a test ends.
struct CopiesSetting {
    ~CopiesSetting() { Graphics::SetRectangleCopies(true); }
};

// A 64x32 sheet of eight 16x16 frames (two rows): each frame has its own colour ramp, a soft
// transparent border and an opaque core, so that a wrong texel, a lost blend or a lost mirror shows.
std::shared_ptr<Texture> Sheet() {
    std::vector<std::uint32_t> px(64 * 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x) {
            const int fx = x % 16, fy = y % 16, frame = (y / 16) * 4 + x / 16;
            const int edge = std::min({fx, fy, 15 - fx, 15 - fy});
            const std::uint32_t a = edge >= 3 ? 255u : static_cast<std::uint32_t>(edge * 80);
            const std::uint32_t r = static_cast<std::uint32_t>(fx * 16),
                                g = static_cast<std::uint32_t>(fy * 16);
            const std::uint32_t b = static_cast<std::uint32_t>(frame * 30);
            px[static_cast<std::size_t>(y) * 64 + x] = (r << 24) | (g << 16) | (b << 8) | a;
        }
    auto t = Texture::FromPixels(64, 32, px.data());
    t->SetFilterMode(FilterMode::Point);
    return t;
}

// An opaque 20x12 picture with a different colour in every texel.
std::shared_ptr<Texture> Backdrop() {
    std::vector<std::uint32_t> px(20 * 12);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 20; ++x)
            px[static_cast<std::size_t>(y) * 20 + x] = (static_cast<std::uint32_t>(x * 12) << 24) |
                                                       (static_cast<std::uint32_t>(y * 20) << 16) | 0x8000u |
                                                       0xFFu;
    auto t = Texture::FromPixels(20, 12, px.data());
    t->SetFilterMode(FilterMode::Point);
    return t;
}

Camera& MakeCamera(float pixelsPerUnit, int height) {
    GameObject& o = GameObject::Create("Camera");
    o.transform().SetLocalPosition({0, 0, -10});
    auto& cam = o.AddComponent<Camera>();
    cam.orthographicSize = static_cast<float>(height) / 2.0f / pixelsPerUnit;
    cam.backgroundColor = Color(0.1f, 0.2f, 0.15f, 1);
    return cam;
}

SpriteRenderer& AddSprite(const std::shared_ptr<Sprite>& sprite, Vector3 at, Vector3 scale, int order,
                          Color color = Color::white(), bool flipX = false, bool flipY = false) {
    GameObject& o = GameObject::Create("Sprite");
    o.transform().SetLocalPosition(at);
    o.transform().SetLocalScale(scale);
    auto& sr = o.AddComponent<SpriteRenderer>();
    sr.sprite = sprite;
    sr.sortingOrder = order;
    sr.color = color;
    sr.flipX = flipX;
    sr.flipY = flipY;
    return sr;
}

// Units-like sprites from the sheet (its frames, mirrored or not, scaled up and down, tinted and
// translucent, overlapping, cut by the target's edges), an opaque backdrop under them, a rotated
// and a sub-texel quad that must stay triangles, at 10 pixels per world unit.
void BuildScene(const std::shared_ptr<Texture>& sheet, const std::shared_ptr<Texture>& backdrop) {
    std::vector<std::shared_ptr<Sprite>> frames;
    for (int i = 0; i < 8; ++i)
        frames.push_back(Sprite::Create(
            sheet, Rect(static_cast<float>((i % 4) * 16), static_cast<float>(16 - (i / 4) * 16), 16, 16),
            {0.5f, 0.0f}, 10));
    auto back = Sprite::Create(backdrop, Rect(0, 0, 20, 12), {0.5f, 0.5f}, 10);
    AddSprite(back, {0, 0, 0}, {9, 11, 1}, -10);  // stretched over most of the screen
    AddSprite(back, {-12, 5, 0}, {1, 1, 1}, -9);  // at its own size, partly off the left edge
    AddSprite(back, {4, -3, 0}, {1, 1, 1}, -8, Color(1, 0.6f, 0.4f, 1));  // tinted, still opaque
    AddSprite(back, {8, 4, 0}, {1, 1, 1}, -7, Color(1, 1, 1, 0.5f));      // translucent: blends
    const float scales[] = {1.0f, 1.7f, 0.8f, 2.3f, 1.3f};
    for (int i = 0; i < 60; ++i) {
        const float s = scales[i % 5];
        const bool mirrored = i % 2 == 1;
        const Vector3 at{-15.5f + 0.53f * static_cast<float>(i), -8.0f + static_cast<float>((i * 7) % 17), 0};
        const Color color = i % 7 == 3    ? Color(1, 1, 1, 0.6f)
                            : i % 11 == 5 ? Color(0.5f, 1, 0.8f, 1)
                                          : Color::white();
        // Mirrored either by the renderer's flip or, like the game's enemies, by a negative scale.
        if (mirrored && i % 4 == 1)
            AddSprite(frames[static_cast<std::size_t>(i % 8)], at, {-s, s, 1}, i, color);
        else
            AddSprite(frames[static_cast<std::size_t>(i % 8)], at, {s, s, 1}, i, color, mirrored,
                      i % 13 == 6);
    }
    // A quad turned by 30 degrees and one showing half texels: both stay triangles.
    GameObject& turned = GameObject::Create("Turned");
    turned.transform().SetLocalPosition({3, 6, 0});
    turned.transform().SetLocalEulerAngles({0, 0, 30});
    auto& tq = turned.AddComponent<QuadRenderer>();
    tq.texture = sheet;
    tq.SetRect({-2, -2, 4, 4});
    tq.SetUVRect({0, 0.5f, 0.25f, 0.5f});
    tq.sortingOrder = 100;
    GameObject& half = GameObject::Create("Half texels");
    half.transform().SetLocalPosition({-6, 6, 0});
    auto& hq = half.AddComponent<QuadRenderer>();
    hq.texture = sheet;
    hq.SetRect({-2, -2, 4, 4});
    hq.SetUVRect({1.5f / 64.0f, 0.5f, 0.25f, 0.5f});
    hq.sortingOrder = 101;
}

Image Draw(bool copies, int width, int height, int& copyCount) {
    Graphics::SetRectangleCopies(copies);
    TestHost host;
    host.EnableHeadlessRendering(width, height);
    MakeCamera(10.0f * static_cast<float>(height) / 240.0f, height);
    BuildScene(Sheet(), Backdrop());
    host.Frame();
    copyCount = RenderPipeline::lastFrameStats().copies;
    return host.CaptureFrame();
}

TEST(RenderCopies, GiveThePictureTheTrianglesGive) {
    CopiesSetting restore;
    // 320x240 draws the sprites at a whole number of pixels per texel where the scale allows it;
    // 333x250 at an odd ratio, so that most of them are resampled.
    const int sizes[][2] = {{320, 240}, {333, 250}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(testing::Message() << size[0] << "x" << size[1]);
        int trianglesCopies = -1, copiesCopies = -1;
        const Image triangles = Draw(false, size[0], size[1], trianglesCopies);
        const Image copies = Draw(true, size[0], size[1], copiesCopies);
        EXPECT_EQ(trianglesCopies, 0);
        // The four backdrops and the 60 sprites; not the turned quad nor the one on half texels.
        EXPECT_EQ(copiesCopies, 64);
        ASSERT_EQ(triangles.pixels.size(), copies.pixels.size());
        ASSERT_FALSE(triangles.pixels.empty());
        int differing = 0, first = -1;
        for (std::size_t i = 0; i < triangles.pixels.size(); ++i)
            if (triangles.pixels[i] != copies.pixels[i] && differing++ == 0) first = static_cast<int>(i);
        EXPECT_EQ(differing, 0) << "first at x " << first % size[0] << ", y " << first / size[0];
    }
}

TEST(RenderCopies, GiveThePictureTheTrianglesGiveInARenderTexture) {
    CopiesSetting restore;
    Image pictures[2];
    for (const bool copies : {false, true}) {
        Graphics::SetRectangleCopies(copies);
        TestHost host;
        host.EnableHeadlessRendering(64, 64);
        Camera& cam = MakeCamera(10, 240);
        cam.targetTexture = RenderTexture::Create(320, 240);
        cam.backgroundColor = Color(0, 0, 0, 0);  // transparent: the blended alpha shows too
        BuildScene(Sheet(), Backdrop());
        host.Frame();
        pictures[copies ? 1 : 0] = cam.targetTexture->ReadImage();
    }
    ASSERT_EQ(pictures[0].pixels.size(), 320u * 240u);
    EXPECT_TRUE(pictures[0].pixels == pictures[1].pixels);
}

// A frame on a third of its sheet has texture coordinates that are not exact in floating point (the
// bottom edge lands a hair above texel row 48): the copy still shows every one of its 48 rows, the
// last one included, and nothing of the frame below.
TEST(RenderCopies, ShowEveryTexelRowOfAFrameWhoseEdgesAreInexact) {
    std::vector<std::uint32_t> px(16 * 144, 0x2040C0FFu);  // blue
    for (int x = 0; x < 16; ++x) {
        px[static_cast<std::size_t>(47) * 16 + x] = 0xFF0000FFu;  // the frame's last row: red
        for (int y = 48; y < 144; ++y)
            px[static_cast<std::size_t>(y) * 16 + x] = 0x00FF00FFu;  // the frames below: green
    }
    auto sheet = Texture::FromPixels(16, 144, px.data());
    sheet->SetFilterMode(FilterMode::Point);
    TestHost host;
    host.EnableHeadlessRendering(64, 120);
    MakeCamera(10, 120);
    GameObject& o = GameObject::Create("Frame");
    auto& q = o.AddComponent<QuadRenderer>();
    q.texture = sheet;
    q.SetRect({-1.6f, -4.8f, 3.2f, 9.6f});  // 32x96 pixels: two per texel
    // The top frame, its edges found the way sheet descriptions give them.
    const float vBottom = static_cast<float>(144 - 0 - 48) / 144.0f;
    q.SetUVRect({0, vBottom, 1, 48.0f / 144.0f});
    host.Frame();
    EXPECT_EQ(RenderPipeline::lastFrameStats().copies, 1);
    const Image img = host.CaptureFrame();
    ASSERT_EQ(img.height, 120);
    // The quad covers rows 12 to 107 of the screen.
    EXPECT_EQ(img.Pixel(32, 12), 0x2040C0FFu);
    EXPECT_EQ(img.Pixel(32, 105), 0x2040C0FFu);
    EXPECT_EQ(img.Pixel(32, 106), 0xFF0000FFu);
    EXPECT_EQ(img.Pixel(32, 107), 0xFF0000FFu);
    for (int y = 0; y < 120; ++y)
        EXPECT_NE(img.Pixel(32, y), 0x00FF00FFu) << "row " << y;
}

// Quads as the UI sends them: lists of triangle pairs, corners bottom-left, top-left, top-right,
// bottom-right, indices 0 1 2, 2 3 0, at fractional pixels (a canvas scaled to the screen).
void DrawUiQuads(const Texture* texture, const std::vector<Rect>& rects, const std::vector<Rect>& uvs,
                 const std::vector<Color>& colors) {
    std::vector<Vertex> v;
    std::vector<int> idx;
    for (std::size_t i = 0; i < rects.size(); ++i) {
        const Rect& r = rects[i];
        const Rect& uv = uvs[i];
        const int base = static_cast<int>(v.size());
        v.push_back({{r.xMin(), r.yMax()}, colors[i], {uv.xMin(), uv.yMin()}});
        v.push_back({{r.xMin(), r.yMin()}, colors[i], {uv.xMin(), uv.yMax()}});
        v.push_back({{r.xMax(), r.yMin()}, colors[i], {uv.xMax(), uv.yMax()}});
        v.push_back({{r.xMax(), r.yMax()}, colors[i], {uv.xMax(), uv.yMin()}});
        for (int k : {0, 1, 2, 2, 3, 0})
            idx.push_back(base + k);
    }
    Graphics::DrawGeometry(texture, v.data(), static_cast<int>(v.size()), idx.data(),
                           static_cast<int>(idx.size()));
}

// The UI's quads on whole pixels are copied: the picture is the one the same quads give when sent
// as DrawQuad sends them and the software renderer copies them itself. Those between pixels stay
// triangles.
TEST(RenderCopies, QuadsAsTheUiSendsThemGiveThePictureOfTheDevicesOwnCopies) {
    CopiesSetting restore;
    auto sheet = Sheet();
    std::vector<Rect> rects, uvs;
    std::vector<Color> colors;
    int whole = 0;
    for (int i = 0; i < 24; ++i) {
        const bool between = i % 5 == 4;
        const float x = 7.0f + 13.0f * static_cast<float>(i) + (between ? 0.3f : 0.0f);
        const float y = 5.0f + 8.0f * static_cast<float>(i % 9) + (between ? 0.6f : 0.0f);
        const float size = 32.0f + 5.0f * static_cast<float>(i % 4);  // large enough to be copied
        rects.push_back({x, y, size, size + (i % 3 == 1 ? 8.0f : 0.0f)});
        uvs.push_back({static_cast<float>(i % 4) * 0.25f, static_cast<float>(i / 4 % 2) * 0.5f, 0.25f, 0.5f});
        colors.push_back(i % 5 == 2   ? Color(1, 1, 1, 0.5f)
                         : i % 7 == 3 ? Color(0.4f, 0.9f, 1, 1)
                                      : Color::white());
        whole += between ? 0 : 1;
    }
    Image pictures[2];
    int copied[2] = {0, 0};
    for (const bool ui : {false, true}) {
        // The reference, with copies off: the quads on whole pixels through DrawQuad (the device's
        // own copies), those between pixels as the UI sends them (rasterised).
        Graphics::SetRectangleCopies(ui);
        TestHost host;
        host.EnableHeadlessRendering(360, 140);
        MakeCamera(10, 120);
        RenderPipeline::AddOverlay(0, [&] {
            if (ui) {
                DrawUiQuads(sheet.get(), rects, uvs, colors);
            } else {
                for (std::size_t i = 0; i < rects.size(); ++i) {
                    if (i % 5 == 4) {
                        DrawUiQuads(sheet.get(), {rects[i]}, {uvs[i]}, {colors[i]});
                    } else {
                        Graphics::DrawQuad(sheet.get(), rects[i], uvs[i], colors[i]);
                    }
                }
            }
        });
        host.Frame();
        pictures[ui ? 1 : 0] = host.CaptureFrame();
        copied[ui ? 1 : 0] = RenderPipeline::lastFrameStats().copies;
    }
    EXPECT_EQ(copied[0], 0);
    EXPECT_EQ(copied[1], whole);
    ASSERT_EQ(pictures[0].pixels.size(), 360u * 140u);
    int differing = 0, first = -1;
    for (std::size_t i = 0; i < pictures[0].pixels.size(); ++i)
        if (pictures[0].pixels[i] != pictures[1].pixels[i] && differing++ == 0) first = static_cast<int>(i);
    EXPECT_EQ(differing, 0) << "first at x " << first % 360 << ", y " << first / 360;
}

// A picture shown at its own size from the UI: every texel lands on its own pixel (the software
// renderer's triangles shifted some by one).
TEST(RenderCopies, APictureAtItsOwnSizeFromTheUiShowsEveryTexelInPlace) {
    std::vector<std::uint32_t> px(40 * 40);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            px[static_cast<std::size_t>(y) * 40 + x] = (static_cast<std::uint32_t>(x * 6) << 24) |
                                                       (static_cast<std::uint32_t>(y * 6) << 16) | 0x4000u |
                                                       0xFFu;
    auto picture = Texture::FromPixels(40, 40, px.data());
    picture->SetFilterMode(FilterMode::Point);
    TestHost host;
    host.EnableHeadlessRendering(64, 64);
    MakeCamera(10, 64);
    RenderPipeline::AddOverlay(
        0, [&] { DrawUiQuads(picture.get(), {Rect(7, 5, 40, 40)}, {Rect(0, 0, 1, 1)}, {Color::white()}); });
    host.Frame();
    EXPECT_EQ(RenderPipeline::lastFrameStats().copies, 1);
    const Image img = host.CaptureFrame();
    int wrong = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            wrong += img.Pixel(7 + x, 5 + y) != px[static_cast<std::size_t>(y) * 40 + x] ? 1 : 0;
    EXPECT_EQ(wrong, 0);
}

// A picture larger than the screen drawn over all of it, as the UI sends it, on whole pixels and
// between them: as triangles SDL's software renderer crashes on it; as a copy it shows, scaled down.
TEST(RenderCopies, AScreenSizedPictureFromTheUiIsDrawn) {
    std::vector<std::uint32_t> px(1920 * 1080);
    for (int y = 0; y < 1080; ++y)
        for (int x = 0; x < 1920; ++x)
            px[static_cast<std::size_t>(y) * 1920 + x] =
                (x < 960 ? 0xC03020FFu : 0x2050C0FFu) ^ (y < 540 ? 0u : 0x00800000u);
    auto picture = Texture::FromPixels(1920, 1080, px.data());
    picture->SetFilterMode(FilterMode::Bilinear);
    TestHost host;
    host.EnableHeadlessRendering(1280, 720);
    MakeCamera(10, 720);
    for (const Rect& where : {Rect(0, 0, 1280, 720), Rect(0.4f, -0.3f, 1279.3f, 720.6f)}) {
        RenderPipeline::ClearOverlays();
        RenderPipeline::AddOverlay(
            0, [&] { DrawUiQuads(picture.get(), {where}, {Rect(0, 0, 1, 1)}, {Color::white()}); });
        host.Frame();
        EXPECT_EQ(RenderPipeline::lastFrameStats().copies, 1);
        const Image img = host.CaptureFrame();
        ASSERT_EQ(img.width, 1280);
        EXPECT_EQ(img.Pixel(100, 100), 0xC03020FFu);
        EXPECT_EQ(img.Pixel(1100, 100), 0x2050C0FFu);
        EXPECT_EQ(img.Pixel(100, 600), 0xC0B020FFu);
        EXPECT_EQ(img.Pixel(1100, 600), 0x20D0C0FFu);
    }
}

// What reaches the device, on the null device.
struct Traffic {
    std::uint64_t copyCalls, copies, opaqueCopies, drawCalls;
};

Traffic Since(const NullRenderDevice& d, const Traffic& before) {
    return {d.copyCalls - before.copyCalls, d.copies - before.copies, d.opaqueCopies - before.opaqueCopies,
            d.drawCalls - before.drawCalls};
}

Traffic Now(const NullRenderDevice& d) {
    return {d.copyCalls, d.copies, d.opaqueCopies, d.drawCalls};
}

TEST(RenderCopies, BatchByTextureAndBlendingInDrawOrder) {
    TestHost host;
    host.EnableNullRendering(320, 240);
    auto& device = *static_cast<NullRenderDevice*>(host.renderDevice());
    MakeCamera(10, 240);
    auto sheet = Sheet();
    auto backdrop = Backdrop();
    auto frame = Sprite::Create(sheet, Rect(0, 16, 16, 16), {0.5f, 0.5f}, 10);
    auto back = Sprite::Create(backdrop, Rect(0, 0, 20, 12), {0.5f, 0.5f}, 10);
    struct Case {
        const char* what;
        std::vector<int>
            kinds;  // per sprite in draw order: 0 sheet, 1 opaque backdrop, 2 translucent backdrop
        Traffic expected;
    };
    const Case cases[] = {
        {"ten frames of one sheet: one call", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {1, 10, 0, 0}},
        {"an opaque backdrop then the sheet: two calls", {1, 0, 0, 0}, {2, 4, 1, 0}},
        {"textures taking turns: a call each", {0, 1, 0, 1}, {4, 4, 2, 0}},
        {"opaque and translucent backdrop: the blending splits them", {1, 1, 2, 2, 1}, {3, 5, 3, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<GameObject*> made;
        int order = 0;
        for (int kind : c.kinds) {
            SpriteRenderer& sr =
                AddSprite(kind == 0 ? frame : back, {static_cast<float>(order) - 5, 0, 0}, {1, 1, 1}, order,
                          kind == 2 ? Color(1, 1, 1, 0.5f) : Color::white());
            made.push_back(&sr.gameObject());
            ++order;
        }
        host.Frame();  // uploads
        const Traffic before = Now(device);
        host.Frame();
        const Traffic got = Since(device, before);
        EXPECT_EQ(got.copyCalls, c.expected.copyCalls);
        EXPECT_EQ(got.copies, c.expected.copies);
        EXPECT_EQ(got.opaqueCopies, c.expected.opaqueCopies);
        EXPECT_EQ(got.drawCalls, c.expected.drawCalls);
        for (GameObject* o : made)
            DestroyImmediate(o);
    }
}

TEST(RenderCopies, OnlyPlainRectanglesOfWholeTexelsAreCopied) {
    TestHost host;
    host.EnableNullRendering(320, 240);
    auto& device = *static_cast<NullRenderDevice*>(host.renderDevice());
    MakeCamera(10, 240);
    auto sheet = Sheet();
    struct Case {
        const char* what;
        Vector3 euler;
        Rect uv;
        Color color;
        bool copied;
    };
    const Case cases[] = {
        {"a frame of the sheet", {}, {0, 0.5f, 0.25f, 0.5f}, Color::white(), true},
        {"the whole sheet", {}, {0, 0, 1, 1}, Color::white(), true},
        {"turned a quarter: a rectangle, but the texture turns with it",
         {0, 0, 90},
         {0, 0.5f, 0.25f, 0.5f},
         Color::white(),
         false},
        {"turned half round: mirrored both ways", {0, 0, 180}, {0, 0.5f, 0.25f, 0.5f}, Color::white(), true},
        {"turned 30 degrees", {0, 0, 30}, {0, 0.5f, 0.25f, 0.5f}, Color::white(), false},
        {"half a texel in", {}, {0.5f / 64.0f, 0.5f, 0.25f, 0.5f}, Color::white(), false},
        {"beyond the texture", {}, {0.5f, 0.5f, 0.75f, 0.5f}, Color::white(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject& o = GameObject::Create("Quad");
        o.transform().SetLocalEulerAngles(c.euler);
        auto& q = o.AddComponent<QuadRenderer>();
        q.texture = sheet;
        q.SetRect({-1.6f, -1.6f, 3.2f, 3.2f});
        q.SetUVRect(c.uv);
        q.SetColor(c.color);
        host.Frame();
        const Traffic before = Now(device);
        host.Frame();
        const Traffic got = Since(device, before);
        EXPECT_EQ(got.copies, c.copied ? 1u : 0u);
        EXPECT_EQ(got.drawCalls, c.copied ? 0u : 1u);
        DestroyImmediate(&o);
    }
    // A quad of four colours is no rectangle copy either.
    GameObject& o = GameObject::Create("Shaded");
    auto& q = o.AddComponent<QuadRenderer>();
    q.texture = sheet;
    q.colors[0] = Color::red();
    host.Frame();
    const Traffic before = Now(device);
    host.Frame();
    EXPECT_EQ(Since(device, before).copies, 0u);
    EXPECT_EQ(Since(device, before).drawCalls, 1u);
}

TEST(RenderCopies, ATextureIsDrawnUnblendedOnlyWhileEveryPixelIsOpaque) {
    TestHost host;
    host.EnableNullRendering(320, 240);
    auto& device = *static_cast<NullRenderDevice*>(host.renderDevice());
    MakeCamera(10, 240);
    auto backdrop = Backdrop();
    AddSprite(Sprite::Create(backdrop, Rect(0, 0, 20, 12), {0.5f, 0.5f}, 10), {}, {1, 1, 1}, 0);
    host.Frame();
    EXPECT_TRUE(backdrop->isOpaque());
    Traffic before = Now(device);
    host.Frame();
    EXPECT_EQ(Since(device, before).opaqueCopies, 1u);
    // One texel made translucent: the next upload finds it, and the copy blends.
    backdrop->SetPixel(3, 3, Color(1, 0, 0, 0.5f));
    backdrop->Apply();
    before = Now(device);
    host.Frame();
    EXPECT_FALSE(backdrop->isOpaque());
    EXPECT_EQ(Since(device, before).copies, 1u);
    EXPECT_EQ(Since(device, before).opaqueCopies, 0u);
}

}  // namespace
}  // namespace engine
