// The software device keeps a copy of a texture with a colour applied for a texture drawn under the
// same colour frame after frame, and draws that copy plainly instead of modulating every copy. The
// picture must be exactly the one modulated copies give.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/platform/SdlRenderDevice.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/testing/TestHost.hpp"

namespace engine {
namespace {

// A 32x16 picture with a colour ramp and every alpha from clear to opaque, so that a wrong texel, a
// lost blend or a rounding difference of the tint shows.
std::shared_ptr<Texture> Translucent() {
    std::vector<std::uint32_t> px(32 * 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 32; ++x) {
            const auto r = static_cast<std::uint32_t>(x * 8 + 3),
                       g = static_cast<std::uint32_t>(255 - y * 15);
            const auto b = static_cast<std::uint32_t>((x * y * 7) % 256),
                       a = static_cast<std::uint32_t>((x + 32 * y) % 256);
            px[static_cast<std::size_t>(y) * 32 + x] = (r << 24) | (g << 16) | (b << 8) | a;
        }
    auto t = Texture::FromPixels(32, 16, px.data());
    t->SetFilterMode(FilterMode::Point);
    return t;
}

// An opaque 20x12 picture with a different colour in every texel (drawn unblended).
std::shared_ptr<Texture> Opaque() {
    std::vector<std::uint32_t> px(20 * 12);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 20; ++x)
            px[static_cast<std::size_t>(y) * 20 + x] = (static_cast<std::uint32_t>(x * 12 + 7) << 24) |
                                                       (static_cast<std::uint32_t>(y * 20 + 5) << 16) |
                                                       0x9100u | 0xFFu;
    auto t = Texture::FromPixels(20, 12, px.data());
    t->SetFilterMode(FilterMode::Point);
    return t;
}

SpriteRenderer& AddSprite(const std::shared_ptr<Texture>& texture, Vector3 at, Vector3 scale, int order,
                          Color color, bool flipX = false, bool flipY = false) {
    GameObject& o = GameObject::Create("Sprite");
    o.transform().SetLocalPosition(at);
    o.transform().SetLocalScale(scale);
    auto& sr = o.AddComponent<SpriteRenderer>();
    sr.sprite = Sprite::Create(
        texture, Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())),
        {0.5f, 0.5f}, 10);
    sr.sortingOrder = order;
    sr.color = color;
    sr.flipX = flipX;
    sr.flipY = flipY;
    return sr;
}

struct Scene {
    std::shared_ptr<Texture> translucent = Translucent();
    std::shared_ptr<Texture> opaque = Opaque();
    std::vector<SpriteRenderer*> sprites;
};

// Backdrop-like layers under tints: stretched and at their own size, opaque and translucent, mirrored,
// under one tint several times and under tints with alpha, over a camera showing 24 units across the
// target's height (10 pixels a unit at 240 rows; other sizes resample).
void Build(Scene& scene) {
    GameObject& o = GameObject::Create("Camera");
    o.transform().SetLocalPosition({0, 0, -10});
    auto& cam = o.AddComponent<Camera>();
    cam.orthographicSize = 12.0f;
    cam.backgroundColor = Color(0.3f, 0.5f, 0.7f, 1);
    const Color evening(0.9f, 0.62f, 0.45f, 1), night(0.35f, 0.4f, 0.7f, 1), faded(0.8f, 0.8f, 1, 0.55f);
    auto& s = scene.sprites;
    s.push_back(&AddSprite(scene.opaque, {0, 0, 0}, {16, 20, 1}, 0, evening));  // stretched over the screen
    s.push_back(&AddSprite(scene.opaque, {-10, 6, 0}, {1, 1, 1}, 1, evening));  // its own size
    s.push_back(&AddSprite(scene.opaque, {9, -6, 0}, {1.5f, 2.5f, 1}, 2, night, true));
    s.push_back(&AddSprite(scene.opaque, {5, 6, 0}, {1, 1, 1}, 3, faded));  // translucent tint: blends
    s.push_back(&AddSprite(scene.translucent, {0, -4, 0}, {9, 5, 1}, 4, evening));
    s.push_back(&AddSprite(scene.translucent, {-8, -7, 0}, {1, 1, 1}, 5, evening));
    s.push_back(&AddSprite(scene.translucent, {8, 2, 0}, {2.3f, 1.7f, 1}, 6, night, false, true));
    s.push_back(&AddSprite(scene.translucent, {-3, 4, 0}, {-1.3f, 1.3f, 1}, 7, faded));
    s.push_back(&AddSprite(scene.translucent, {2, 9, 0}, {1, 1, 1}, 8, Color::white()));  // untinted
    s.push_back(&AddSprite(scene.translucent, {-9, 0, 0}, {1.8f, 1.8f, 1}, 9, faded));
    s.push_back(&AddSprite(scene.opaque, {10, 9, 0}, {2, 1.5f, 1}, 10, faded));
}

int Differing(const Image& a, const Image& b) {
    if (a.pixels.size() != b.pixels.size()) return -1;
    int differing = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i)
        differing += a.pixels[i] != b.pixels[i];
    return differing;
}

SdlRenderDevice& Device(TestHost& host) {
    auto* device = dynamic_cast<SdlRenderDevice*>(host.renderDevice());
    EXPECT_NE(device, nullptr);
    return *device;
}

// The third frame (the tinted copies are made in the second) with the device's tinted copies on or off.
Image Draw(bool tinted, int width, int height, int* held = nullptr) {
    TestHost host;
    host.EnableHeadlessRendering(width, height);
    Device(host).SetTintCache(tinted);
    Scene scene;
    Build(scene);
    host.Frame();
    host.Frame();
    host.Frame();
    if (held) *held = Device(host).tintedCopies();
    return host.CaptureFrame();
}

TEST(TintedCopies, GiveThePictureModulatedCopiesGive) {
    const int sizes[][2] = {{320, 240}, {333, 250}, {256, 197}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(testing::Message() << size[0] << "x" << size[1]);
        int held = 0;
        const Image modulated = Draw(false, size[0], size[1]);
        const Image tinted = Draw(true, size[0], size[1], &held);
        ASSERT_FALSE(modulated.pixels.empty());
        // Evening, night and faded on the opaque picture, evening and faded on the translucent one; the
        // copies at their own size and the mirrored ones stay modulated.
        EXPECT_EQ(held, 5);
        EXPECT_EQ(Differing(modulated, tinted), 0);
    }
}

TEST(TintedCopies, FollowTheirTextureAndGoWhenNoLongerDrawn) {
    TestHost host;
    host.EnableHeadlessRendering(160, 120);
    SdlRenderDevice& device = Device(host);
    ASSERT_TRUE(device.tintCache()) << "on by default for the software renderer";
    Scene scene;
    Build(scene);
    host.Frame();
    EXPECT_EQ(device.tintedCopies(), 0) << "a colour seen in one frame only is modulated";
    host.Frame();
    ASSERT_GT(device.tintedCopies(), 0);

    // New pixels: the tinted copies show them at once, as modulated copies do.
    std::vector<std::uint32_t>& px = scene.opaque->mutablePixels();
    std::fill(px.begin(), px.end(), 0x40C020FFu);
    scene.opaque->Apply();
    host.Frame();
    host.Frame();
    const Image changed = host.CaptureFrame();
    device.SetTintCache(false);
    EXPECT_EQ(device.tintedCopies(), 0);
    host.Frame();
    EXPECT_EQ(Differing(host.CaptureFrame(), changed), 0);
    device.SetTintCache(true);
    host.Frame();
    host.Frame();
    ASSERT_GT(device.tintedCopies(), 0);

    // Untinted from now on: the copies go once idle for long enough, not before.
    for (SpriteRenderer* sprite : scene.sprites)
        sprite->color = Color::white();
    for (int i = 0; i < SdlRenderDevice::kTintIdleFrames - 1; ++i)
        host.Frame();
    EXPECT_GT(device.tintedCopies(), 0);
    host.Frame();
    host.Frame();
    EXPECT_EQ(device.tintedCopies(), 0);
}

TEST(TintedCopies, AColourChangingEveryFrameIsNeverCopied) {
    TestHost host;
    host.EnableHeadlessRendering(160, 120);
    Scene scene;
    Build(scene);
    for (int i = 0; i < 10; ++i) {
        const float shade = 0.5f + 0.04f * static_cast<float>(i);
        for (SpriteRenderer* sprite : scene.sprites)
            sprite->color = Color(shade, shade, 1, 1);
        host.Frame();
    }
    EXPECT_EQ(Device(host).tintedCopies(), 0);
}

}  // namespace
}  // namespace engine
