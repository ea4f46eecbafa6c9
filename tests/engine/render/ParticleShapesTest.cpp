// The particle emitters' shapes for weather: a box that stays level when the emitter is turned, rain
// drawn as streaks along their motion, snow as flakes that sway in the drawing only.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/testing/TestHost.hpp"

namespace engine {
namespace {

TEST(ParticleShapes, ABoxEmitterStartsParticlesAcrossALevelBandWhateverItsTurn) {
    TestHost host(0.1f);
    GameObject& o = GameObject::Create("Rain");
    o.transform().SetLocalPosition({10, 5, 0});
    o.transform().SetLocalEulerAngles({0, 0, 90});  // +y turned to -x: the particles fly left
    auto& ps = o.AddComponent<ParticleSystem>();
    ps.shape = ParticleSystem::EmitterShape::Box;
    ps.boxSize = {8, 2};
    ps.spreadAngle = 0;
    ps.startSpeed = 0;
    ps.startLifetime = 100;
    ps.emissionRate = 2000;
    host.Frame();
    ASSERT_EQ(ps.particleCount(), 200);
    float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
    for (int i = 0; i < ps.particleCount(); ++i) {
        const Vector3 p = ps.particlePosition(i);
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    // Within the box, level in world x and y, and spread over most of it.
    EXPECT_GE(x0, 6.0f);
    EXPECT_LE(x1, 14.0f);
    EXPECT_GE(y0, 4.0f);
    EXPECT_LE(y1, 6.0f);
    EXPECT_GT(x1 - x0, 7.0f);
    EXPECT_GT(y1 - y0, 1.5f);

    // The turn sets the direction only.
    ps.startSpeed = 10;
    ps.Stop(true);
    ps.Play();
    ps.emissionRate = 10;
    host.Frame();
    ASSERT_EQ(ps.particleCount(), 1);
    const Vector3 born = ps.particlePosition(0);
    host.Frame();
    EXPECT_NEAR(ps.particlePosition(0).x - born.x, -1.0f, 1e-4f);
    EXPECT_NEAR(ps.particlePosition(0).y - born.y, 0.0f, 1e-4f);
}

struct Drawn {
    int x0 = 1 << 30, x1 = -1, y0 = 1 << 30, y1 = -1;
    int count = 0;
};

// The pixels that are not the camera's black background.
Drawn Lit(const Image& frame) {
    Drawn d;
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x)
            if ((frame.Pixel(x, y) & 0xFFFFFF00u) != 0) {
                d.x0 = std::min(d.x0, x), d.x1 = std::max(d.x1, x);
                d.y0 = std::min(d.y0, y), d.y1 = std::max(d.y1, y);
                ++d.count;
            }
    return d;
}

class ParticleDrawing : public ::testing::Test {
protected:
    void SetUp() override {
        host.EnableHeadlessRendering(200, 200);
        GameObject& c = GameObject::Create("Camera");
        c.transform().SetLocalPosition({0, 0, -10});
        auto& camera = c.AddComponent<Camera>();
        camera.orthographicSize = 5;  // 20 pixels a world unit
        camera.backgroundColor = Color(0, 0, 0, 1);
    }
    // One particle emitted at the origin on the first frame, then frozen (speed kept for drawing).
    ParticleSystem& One(ParticleSystem::ParticleShape shape) {
        auto& ps = GameObject::Create("Emitter").AddComponent<ParticleSystem>();
        ps.particleShape = shape;
        ps.spreadAngle = 0;
        ps.startLifetime = 100;
        ps.emissionRate = 4;  // one on the first frame of 0.25 s
        ps.duration = 100;
        return ps;
    }
    TestHost host{0.25f};
};

TEST_F(ParticleDrawing, AStreakIsAThinLineAsLongAsItsTravelInStreakSeconds) {
    ParticleSystem& rain = One(ParticleSystem::ParticleShape::Streak);
    rain.transform().SetLocalEulerAngles({0, 0, 180});  // falling
    rain.startSpeed = 10;
    rain.streakSeconds = 0.2f;  // 2 world units: 40 pixels
    rain.startSize = 0.05f;     // one pixel wide
    host.Frame();
    rain.emissionRate = 0;
    host.Frame();
    const Drawn d = Lit(host.CaptureFrame());
    ASSERT_GT(d.count, 0);
    EXPECT_NEAR(d.y1 - d.y0 + 1, 40, 2);
    EXPECT_LE(d.x1 - d.x0 + 1, 2);
}

TEST_F(ParticleDrawing, AFlakeSwaysInTheDrawingWhileItsPathStaysStraight) {
    ParticleSystem& snow = One(ParticleSystem::ParticleShape::Flake);
    snow.startSpeed = 0;
    snow.startSize = 0.2f;  // 4 pixels
    snow.swayAmplitude = 2;
    snow.swayFrequency = 0.5f;  // a full sway in 2 s: 8 frames of 0.25 s
    host.Frame();
    snow.emissionRate = 0;
    float left = 1e9f, right = -1e9f;
    for (int frame = 0; frame < 8; ++frame) {
        host.Frame();
        EXPECT_EQ(snow.particlePosition(0).x, 0.0f);
        const Drawn d = Lit(host.CaptureFrame());
        ASSERT_GT(d.count, 0);
        EXPECT_LE(d.x1 - d.x0 + 1, 5);
        const float centre = (d.x0 + d.x1) / 2.0f;
        left = std::min(left, centre), right = std::max(right, centre);
    }
    // Two world units either side: up to 80 pixels from one end of the sway to the other, never more.
    EXPECT_GT(right - left, 40.0f);
    EXPECT_LE(right - left, 82.0f);
}

}  // namespace
}  // namespace engine
