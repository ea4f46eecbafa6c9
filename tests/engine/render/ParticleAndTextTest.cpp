#include <gtest/gtest.h>

#include "engine/core/GameObject.hpp"
#include "engine/render/Font.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/testing/TestHost.hpp"

namespace engine {
namespace {

TEST(ParticleSystem, EmitsAtItsRateAndEndsANonLoopingCycle) {
    TestHost host(0.125f);  // steps, rate and lifetimes exact in binary
    GameObject& o = GameObject::Create("Emitter");
    auto& ps = o.AddComponent<ParticleSystem>();
    ps.duration = 1.0f;
    ps.loop = false;
    ps.emissionRate = 16;  // two a frame
    ps.startLifetime = 0.5f;
    EXPECT_TRUE(ps.isPlaying());  // play on awake
    host.Frames(3);
    EXPECT_EQ(ps.particleCount(), 6);
    host.Frames(5);  // 1.0 s: the cycle is over; the last four frames' particles live on
    EXPECT_FALSE(ps.isEmitting());
    EXPECT_TRUE(ps.isPlaying());
    EXPECT_EQ(ps.particleCount(), 8);
    host.Frames(4);
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_FALSE(ps.isPlaying());

    ps.Play();
    host.Frames(2);
    EXPECT_EQ(ps.particleCount(), 4);
    ps.Stop();  // particles finish their lives
    EXPECT_FALSE(ps.isPlaying());
    host.Frame();
    EXPECT_EQ(ps.particleCount(), 4);
    ps.Play();
    ps.Stop(true);
    EXPECT_EQ(ps.particleCount(), 0);
}

TEST(ParticleSystem, BurstsAndStartsAfreshWhenItsObjectIsReused) {
    TestHost host(0.125f);
    GameObject& o = GameObject::Create("Effect");
    auto& ps = o.AddComponent<ParticleSystem>();
    ps.duration = 0.5f;
    ps.loop = false;
    ps.emissionRate = 0;
    ps.maxParticles = 6;
    ps.startLifetime = 2;
    ps.Emit(4);
    EXPECT_EQ(ps.particleCount(), 4) << "at once, without a frame";
    ps.Emit(4);
    EXPECT_EQ(ps.particleCount(), 6) << "never beyond maxParticles";
    ps.Emit(0);
    ps.Emit(-3);
    EXPECT_EQ(ps.particleCount(), 6);
    host.Frames(6);  // the cycle is over; the burst still lives
    EXPECT_FALSE(ps.isEmitting());
    EXPECT_EQ(ps.particleCount(), 6);

    // Given back to a pool and taken again: nothing of the last use, a new cycle playing.
    o.SetActive(false);
    o.SetActive(true);
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_TRUE(ps.isEmitting());
    EXPECT_FLOAT_EQ(ps.time(), 0);
    ps.Emit(2);
    host.Frame();
    EXPECT_EQ(ps.particleCount(), 2);

    // A system that does not play on its own is left as it was.
    ps.playOnAwake = false;
    o.SetActive(false);
    o.SetActive(true);
    EXPECT_EQ(ps.particleCount(), 2);
}

TEST(ParticleSystem, FrozenAtTimeScaleZeroUnlessUnscaled) {
    TestHost host(0.1f);
    GameObject& o = GameObject::Create("Emitter");
    auto& ps = o.AddComponent<ParticleSystem>();
    ps.emissionRate = 10;
    host.Frame();
    EXPECT_EQ(ps.particleCount(), 1);
    host.SetTimeScale(0);
    host.Frames(5);
    EXPECT_EQ(ps.particleCount(), 1);
    ps.useUnscaledTime = true;
    host.Frames(5);
    EXPECT_EQ(ps.particleCount(), 6);
}

TEST(Font, MeasuresAndLaysOutGlyphQuads) {
    auto font = Font::Default(24);
    ASSERT_TRUE(font);
    EXPECT_GT(font->LineHeight(), 24.0f * 0.9f);
    EXPECT_GT(font->Ascent(), 0.0f);
    const Vector2 one = font->MeasureText("Hello");
    const Vector2 two = font->MeasureText("Hello\nHello, world");
    EXPECT_GT(one.x, 24.0f);
    EXPECT_FLOAT_EQ(one.y, font->LineHeight());
    EXPECT_FLOAT_EQ(two.y, 2 * font->LineHeight());
    EXPECT_GT(two.x, one.x);
    EXPECT_FLOAT_EQ(font->MeasureText("").x, 0.0f);

    std::vector<Vertex> v;
    std::vector<int> idx;
    font->GlyphQuads("A B\xC3\xA9", {100, 50}, Color::red(), v, idx);  // the space draws nothing
    EXPECT_EQ(v.size(), 12u);
    EXPECT_EQ(idx.size(), 18u);
    EXPECT_GE(v[0].position.x, 99.0f);
    EXPECT_FLOAT_EQ(v[0].position.y, 50.0f);
    EXPECT_EQ(v[0].color, Color::red());
    for (int i : idx)
        EXPECT_LT(i, 12);
    // Glyph pixels landed in the atlas: the top-left texel of A's quad region has some coverage.
    const Texture* atlas = font->texture();
    float coverage = 0;
    for (int y = 0; y < atlas->height(); ++y)
        for (int x = 0; x < 64 && x < atlas->width(); ++x)
            coverage += atlas->GetPixel(x, y).a;
    EXPECT_GT(coverage, 10.0f);
    EXPECT_EQ(Font::Default(24).get(), font.get());  // shared per size

    std::size_t i = 0;
    EXPECT_EQ(Font::NextCodepoint("\xE2\x82\xAC", i), 0x20ACu);  // euro sign
    i = 0;
    EXPECT_EQ(Font::NextCodepoint("\xC3", i), 0xFFFDu);  // truncated
}

}  // namespace
}  // namespace engine
