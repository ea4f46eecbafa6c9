// Armatures on screen: the demo scene rendered headless, a pose rendered into a texture, and the
// armature's place among other renderers.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/armature/Armature.hpp"
#include "engine/armature/ArmatureData.hpp"
#include "engine/armature/ArmatureFactory.hpp"
#include "engine/armature/demo/ArmatureDemo.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/RenderPipeline.hpp"
#include "engine/render/RenderTexture.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/storage/Files.hpp"
#include "engine/testing/TestHost.hpp"

using namespace engine;

namespace {

struct Rgb {
    int r, g, b;
};

// Colours of the sample atlas's parts (tools/armature/make_sample.py), and the demo's sky.
constexpr Rgb kBody{48, 96, 192};
constexpr Rgb kArm{224, 128, 32};
constexpr Rgb kHead{240, 208, 144};
constexpr Rgb kHeadHit{224, 48, 48};
constexpr Rgb kSky{200, 220, 235};
// The body tinted by "attack"'s colour key #FFB0B0 at 0.2 s.
constexpr Rgb kBodyFlushed{48, 96 * 176 / 255, 192 * 176 / 255};

::testing::AssertionResult HasColor(const Image& image, int x, int y, Rgb want, int alpha = 255) {
    const std::uint32_t p = image.Pixel(x, y);
    const int r = static_cast<int>(p >> 24), g = static_cast<int>((p >> 16) & 0xFF);
    const int b = static_cast<int>((p >> 8) & 0xFF), a = static_cast<int>(p & 0xFF);
    if (std::abs(r - want.r) <= 3 && std::abs(g - want.g) <= 3 && std::abs(b - want.b) <= 3 &&
        std::abs(a - alpha) <= 3)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "pixel (" << x << ", " << y << ") is " << r << "," << g << "," << b << "," << a << ", want "
           << want.r << "," << want.g << "," << want.b << "," << alpha;
}

class ArmatureRendering : public ::testing::Test {
protected:
    void SetUp() override {
        Files::SetStreamingAssetsPath(LANEWAR_SOURCE_ASSETS);
        ArmatureData::ClearCache();
    }
    void TearDown() override {
        ArmatureData::ClearCache();
        Files::SetStreamingAssetsPath("");
    }
    TestHost host;
};

}  // namespace

TEST_F(ArmatureRendering, DemoShowsTwoArmaturesInDifferentPoses) {
    // The demo camera shows 1.2 world units over the 360 rows (300 pixels a unit), centred on
    // (0, 0.4); a world point (wx, wy) is the pixel (320 + 300 wx, 180 - 300 (wy - 0.4)).
    host.EnableHeadlessRendering(640, 360);
    ASSERT_NE(host.renderDevice(), nullptr);
    BuildArmatureDemo();
    auto* idle = GameObject::Find("IdleArmature")->GetComponent<Armature>();
    auto* attack = GameObject::Find("AttackArmature")->GetComponent<Armature>();
    ASSERT_NE(idle, nullptr);
    ASSERT_NE(attack, nullptr);
    EXPECT_EQ(idle->currentAnimation(), "idle");
    EXPECT_EQ(attack->currentAnimation(), "attack");
    // Hold two known poses: the rest pose, and the mirrored attack with the arm raised.
    ASSERT_TRUE(idle->Sample("idle", 0));
    ASSERT_TRUE(attack->Sample("attack", 0.2f));
    host.Frame();
    const Image frame = host.CaptureFrame();
    ASSERT_EQ(frame.width, 640);
    if (const char* out = std::getenv("LANEWAR_ARMATURE_SCREENSHOT")) host.SaveScreenshot(out);

    // Left, at x = -0.45, at rest: body centre (-0.45, 0.24), head centre (-0.45, 0.62), the arm
    // straight forward from the shoulder, its middle at (-0.25, 0.34).
    EXPECT_TRUE(HasColor(frame, 185, 228, kBody));
    EXPECT_TRUE(HasColor(frame, 185, 114, kHead));
    EXPECT_TRUE(HasColor(frame, 245, 198, kArm));
    // Right, at x = 0.45, mirrored, the body pushed 0.04 back (to 0.49) and flushed, the head
    // swapped for the hit flash and scaled by 1.15 (centre y 0.48 + 0.14 * 1.15; seen beside the
    // arm at x 0.60), the arm raised straight up from the shoulder at (0.45, 0.34): its middle at
    // (0.45, 0.50), drawn over the head.
    EXPECT_TRUE(HasColor(frame, 467, 228, kBodyFlushed));
    EXPECT_TRUE(HasColor(frame, 500, 108, kHeadHit));
    EXPECT_TRUE(HasColor(frame, 455, 150, kArm));
    // Where the arm would be at rest (mirrored: middle at (0.29, 0.34)) there is sky.
    EXPECT_TRUE(HasColor(frame, 407, 198, kSky));
    EXPECT_TRUE(HasColor(frame, 320, 60, kSky));
}

TEST_F(ArmatureRendering, RenderSampleDrawsThePoseIntoATransparentTexture) {
    host.EnableHeadlessRendering(64, 64);
    Armature* armature = ArmatureFactory::Build("sample");
    ASSERT_NE(armature, nullptr);
    ASSERT_TRUE(armature->Play("idle", true));
    GameObject& cameraObject = GameObject::Create("Capture Camera");
    cameraObject.transform().SetPosition({0, 0.4f, -10});
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.orthographicSize = 0.5f;  // 64 pixels a unit on a 64x64 target
    camera.backgroundColor = Color::clear();
    camera.SetEnabled(false);  // drawn on demand only
    auto target = RenderTexture::Create(64, 64);

    // The head's centre, (0, 0.62) at rest, is the pixel (32, 32 - 64 * 0.22).
    ASSERT_TRUE(armature->RenderSample("attack", 0.0f, camera, *target));
    Image image = target->ReadImage();
    EXPECT_TRUE(HasColor(image, 32, 18, kHead));
    EXPECT_TRUE(HasColor(image, 2, 2, {0, 0, 0}, 0));
    EXPECT_FALSE(armature->isPlaying());

    ASSERT_TRUE(armature->RenderSample("attack", 0.25f, camera, *target));
    image = target->ReadImage();
    EXPECT_TRUE(HasColor(image, 32, 17, kHeadHit));

    EXPECT_FALSE(armature->RenderSample("Missing", 0.0f, camera, *target));
}

TEST_F(ArmatureRendering, ArmatureSortsAmongSpritesByLayerOrderAndZ) {
    host.EnableNullRendering(320, 180);
    GameObject& cameraObject = GameObject::Create("Camera");
    cameraObject.transform().SetPosition({0, 0, -10});
    auto& camera = cameraObject.AddComponent<Camera>();

    auto sprite = [](const char* name, int order, float z) {
        GameObject& o = GameObject::Create(name);
        o.transform().SetPosition({0, 0, z});
        auto& r = o.AddComponent<SpriteRenderer>();
        r.sortingOrder = order;
        return static_cast<Renderer*>(&r);
    };
    Renderer* behind = sprite("behind", 4, 0);
    Renderer* farther = sprite("farther", 5, 1);
    Armature* armature = ArmatureFactory::Build("sample");
    ASSERT_NE(armature, nullptr);
    armature->sortingOrder = 5;
    Renderer* nearer = sprite("nearer", 5, -1);
    Renderer* front = sprite("front", 6, 0);

    EXPECT_EQ(RenderPipeline::CollectDrawList(camera),
              (std::vector<Renderer*>{behind, farther, armature, nearer, front}));
}
