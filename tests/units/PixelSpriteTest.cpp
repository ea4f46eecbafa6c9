// The pixel sprite-sheet renderer on its own: texture coordinates, the frame clock, ranges played a
// number of times, the death ranges, blink and fade steps, and the template state Init restores.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "common/JsonValue.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/QuadRenderer.hpp"
#include "engine/render/Texture.hpp"
#include "engine/storage/Files.hpp"
#include "engine/testing/TestHost.hpp"
#include "engine/time/Random.hpp"
#include "engine/time/Time.hpp"
#include "units/SceneItemPixelSpriteCtrl.hpp"

namespace {

using engine::GameObject;
using Pixel = SceneItemPixelSpriteCtrl;

// A sheet of `count` frames of 64 x 64 in rows of 8, with the given ranges ("name:from:to").
std::string Sheet(int count, const std::vector<std::string>& tags, bool withSize = true) {
    std::string frames;
    for (int i = 0; i < count; ++i) {
        frames += (i ? "," : "") + std::string("{\"frame\":{\"x\":") + std::to_string((i % 8) * 64) +
                  ",\"y\":" + std::to_string((i / 8) * 64) + ",\"w\":64,\"h\":64}}";
    }
    std::string ranges;
    for (const std::string& tag : tags) {
        const auto a = tag.find(':');
        const auto b = tag.find(':', a + 1);
        ranges += (ranges.empty() ? "" : ",") + std::string("{\"name\":\"") + tag.substr(0, a) +
                  "\",\"from\":" + tag.substr(a + 1, b - a - 1) + ",\"to\":" + tag.substr(b + 1) + "}";
    }
    const std::string size = withSize ? "\"size\":{\"w\":512,\"h\":256}," : "";
    return "{\"frames\":[" + frames + "],\"meta\":{" + size + "\"frameTags\":[" + ranges +
           "],\"fps\":10,\"pivot\":{\"x\":32,\"y\":60},\"gunPoint\":{\"x\":50,\"y\":20}}}";
}

const std::vector<std::string> kUnitTags = {"Idle:0:3", "Run:8:13", "Attack:16:19", "Die:24:29"};

class PixelSpriteTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Random::InitState(7); }

    Pixel& Make(const std::string& description) {
        GameObject& object = GameObject::Create("Pixel_Test");
        Pixel::BuildTemplate(object, JsonValue::Parse(description), "");
        return *object.GetComponent<Pixel>();
    }

    // Frames until game time has passed `seconds` more.
    void Run(float seconds) { host.RunFor(seconds); }

    engine::TestHost host;
};

TEST_F(PixelSpriteTest, FrameRectanglesBecomeUprightTextureCoordinates) {
    struct Case {
        int frame;
        float uLeft, vBottom, uRight, vTop;
    } cases[] = {
        {1, 0.125f, 0.75f, 0.25f, 1.0f},  // top row, second frame
        {0, 0.0f, 0.75f, 0.125f, 1.0f},   // top-left corner
        {31, 0.875f, 0.0f, 1.0f, 0.25f},  // bottom row, last frame
    };
    Pixel& pixel = Make(Sheet(32, kUnitTags));
    for (const Case& c : cases) {
        pixel.SetFrame(c.frame);
        SCOPED_TRACE(c.frame);
        // Vertex order (-0.5,-0.5), (0.5,0.5), (0.5,-0.5), (-0.5,0.5).
        EXPECT_FLOAT_EQ(pixel.uv[0].x, c.uLeft);
        EXPECT_FLOAT_EQ(pixel.uv[0].y, c.vBottom);
        EXPECT_FLOAT_EQ(pixel.uv[1].x, c.uRight);
        EXPECT_FLOAT_EQ(pixel.uv[1].y, c.vTop);
        EXPECT_FLOAT_EQ(pixel.uv[2].x, c.uRight);
        EXPECT_FLOAT_EQ(pixel.uv[2].y, c.vBottom);
        EXPECT_FLOAT_EQ(pixel.uv[3].x, c.uLeft);
        EXPECT_FLOAT_EQ(pixel.uv[3].y, c.vTop);
        // The quad drawn gets the same corners: its bottom-left and top-right.
        EXPECT_FLOAT_EQ(pixel.MeshFilter->uvs[0].x, c.uLeft);
        EXPECT_FLOAT_EQ(pixel.MeshFilter->uvs[2].y, c.vTop);
    }
}

TEST_F(PixelSpriteTest, ASheetWithoutItsSizeOrWithARangePastItsFramesIsReadSafely) {
    Pixel& pixel = Make(Sheet(8, {"Idle:0:3", "Run:4:12"}, false));
    EXPECT_EQ(pixel.width, 0);
    EXPECT_EQ(pixel.height, 0);
    ASSERT_EQ(pixel.animations.size(), 1u);  // "Run" reaches frame 12 of 8 and is dropped
    pixel.SetFrame(3);
    for (const auto& corner : pixel.uv) {
        EXPECT_TRUE(std::isfinite(corner.x));
        EXPECT_TRUE(std::isfinite(corner.y));
    }
}

TEST_F(PixelSpriteTest, TheFrameClockRunsOnGameTimeAndFreezesWhilePaused) {
    Pixel& pixel = Make(Sheet(32, kUnitTags));
    pixel.Init();
    pixel.Play("Run", 0, false);
    const float start = pixel._playStartTime;
    for (int i = 0; i < 40; ++i) {
        host.Frame();
        const int n = static_cast<int>((engine::Time::time() - start) * 10);
        ASSERT_EQ(pixel._currentFrame, 8 + n % 6) << "at " << engine::Time::time() - start << " s";
    }
    host.SetTimeScale(0);
    const int frozen = pixel._currentFrame;
    host.Frames(30);
    EXPECT_EQ(pixel._currentFrame, frozen);
}

TEST_F(PixelSpriteTest, WalkingStartsUpToTwoSecondsIntoItsCycle) {
    Pixel& pixel = Make(Sheet(32, kUnitTags));
    pixel.Init();
    float earliest = 0, latest = -2;
    for (int i = 0; i < 40; ++i) {
        pixel.SetState(Data::State::IDLE);
        pixel.SetState(Data::State::WALK);
        const float back = engine::Time::time() - pixel._playStartTime;
        ASSERT_GE(back, 0.0f);
        ASSERT_LE(back, 2.0f);
        earliest = std::min(earliest, -back);
        latest = std::max(latest, -back);
    }
    EXPECT_GT(latest - earliest, 0.5f);  // the start really varies
}

TEST_F(PixelSpriteTest, PlayingTheRangeInPlayChangesNothingAndAnAttackHoldsItsLastFrame) {
    Pixel& pixel = Make(Sheet(32, kUnitTags));
    pixel.Init();
    pixel.SetState(Data::State::ATTACK);
    host.RunFor(0.25f);
    const float start = pixel._playStartTime;
    // A second attack without an idle between them neither restarts the range nor changes its count.
    pixel.Play("Attack", 0, false);
    EXPECT_EQ(pixel._playStartTime, start);
    EXPECT_EQ(pixel._playTimes, 1);
    host.RunFor(1.0f);
    EXPECT_EQ(pixel._currentFrame, 19);  // wrapped once, holds the aimed frame
    host.RunFor(1.0f);
    EXPECT_EQ(pixel._currentFrame, 19);
}

TEST_F(PixelSpriteTest, DeathPlaysDieOrDieBackAndLoopsOnlyWhenTheSheetSaysSo) {
    // Without "DieBack" every death plays "Die" and the picture stays where it is.
    Pixel& machine = Make(Sheet(32, kUnitTags));
    machine.Init();
    const engine::Vector3 rest = machine.RenderPlane->transform().localPosition();
    for (int i = 0; i < 10; ++i) {
        machine.Init();
        machine.SetState(Data::State::DESTROYED);
        ASSERT_EQ(machine._currentAnimation, "Die");
    }
    host.RunFor(1.0f);
    EXPECT_FLOAT_EQ(machine.RenderPlane->transform().localPosition().x, rest.x);
    EXPECT_EQ(machine._currentFrame, 29);  // played once, holds the last frame

    // With "DieBack" both occur; "DieBack" slides the picture one unit back over 0.8 s.
    Pixel& soldier = Make(Sheet(40, {"Idle:0:3", "Run:8:13", "Die:24:29", "DieBack:32:37"}));
    bool sawBack = false, sawDie = false;
    for (int i = 0; i < 20 && !(sawBack && sawDie); ++i) {
        soldier.Init();
        soldier.SetState(Data::State::DESTROYED);
        (soldier._currentAnimation == "DieBack" ? sawBack : sawDie) = true;
        if (soldier._currentAnimation == "DieBack") {
            host.RunFor(0.9f);
            EXPECT_NEAR(soldier.RenderPlane->transform().localPosition().x,
                        soldier.renderPlaneRestPosition.x - 1, 1e-4);
        }
    }
    EXPECT_TRUE(sawBack);
    EXPECT_TRUE(sawDie);

    Pixel& looping = Make(Sheet(32, kUnitTags));
    looping.loopDeathAnimation = true;
    looping.Init();
    looping.SetState(Data::State::DESTROYED);
    std::vector<int> seen;
    for (int i = 0; i < 90; ++i) {
        host.Frame();
        seen.push_back(looping._currentFrame);
    }
    EXPECT_NE(std::find(seen.begin() + 60, seen.end(), 24), seen.end());  // back at its first frame
}

TEST_F(PixelSpriteTest, ASingleFrameSheetIsNeverAdvanced) {
    Pixel& still = Make(Sheet(1, {"Idle:0:0"}));
    still.Init();
    const auto before = still.uv;
    host.RunFor(1.0f);
    EXPECT_EQ(still._currentFrame, -1);
    EXPECT_EQ(still.uv[1].x, before[1].x);
}

// Alpha of the quad's vertices at each step of a routine.
std::vector<float> Alphas(engine::TestHost& host, Pixel& pixel, float step, int steps) {
    std::vector<float> out;
    for (int i = 0; i < steps; ++i) {
        host.RunFor(step);
        out.push_back(pixel.MeshFilter->colors[0].a);
    }
    return out;
}

TEST_F(PixelSpriteTest, ABlinkCyclesItsAlphaInFifthsUntilStopped) {
    host.SetStep(0.05f);
    Pixel& pixel = Make(Sheet(32, kUnitTags));
    pixel.Init();
    pixel.StartBlink();
    const std::vector<float> alphas = Alphas(host, pixel, 0.05f, 16);
    const float expected[] = {0.8f, 0.6f, 0.4f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
    for (int i = 0; i < 16; ++i)
        EXPECT_FLOAT_EQ(alphas[static_cast<std::size_t>(i)], expected[i % 8]) << i;
    host.RunFor(0.1f);
    pixel.StopBlink();
    const float held = pixel.MeshFilter->colors[0].a;
    host.RunFor(0.5f);
    EXPECT_FLOAT_EQ(pixel.MeshFilter->colors[0].a, held);
    EXPECT_FALSE(pixel._blinkStarted);
}

TEST_F(PixelSpriteTest, AFadeTakesTwentyEvenStepsToNothing) {
    host.SetStep(0.1f);
    Pixel& pixel = Make(Sheet(32, kUnitTags));
    pixel.Init();
    pixel.FadeOut(2);
    const std::vector<float> alphas = Alphas(host, pixel, 0.1f, 22);
    for (int i = 0; i < 20; ++i)
        EXPECT_NEAR(alphas[static_cast<std::size_t>(i)], 1.0f - (i + 1) / 20.0f, 1e-6) << i;
    EXPECT_FLOAT_EQ(alphas.back(), 0.0f);
}

TEST_F(PixelSpriteTest, InitPutsBackWhatTheLastLifeChanged) {
    Pixel& pixel = Make(Sheet(40, {"Idle:0:3", "Die:24:29", "DieBack:32:37"}));
    pixel.Init();
    pixel.StartBlink();
    pixel.FadeOut(0.5f);
    pixel.DeadPullBack();
    host.RunFor(0.4f);
    ASSERT_LT(pixel.MeshFilter->colors[0].a, 1.0f);

    pixel.Init();
    EXPECT_FLOAT_EQ(pixel.MeshFilter->colors[0].a, 1.0f);
    EXPECT_FLOAT_EQ(pixel.RenderPlane->transform().localPosition().x, pixel.renderPlaneRestPosition.x);
    EXPECT_EQ(pixel._currentAnimation, "Idle");
    host.RunFor(1.0f);  // nothing of the old routines or slide goes on
    EXPECT_FLOAT_EQ(pixel.MeshFilter->colors[0].a, 1.0f);
    EXPECT_FLOAT_EQ(pixel.RenderPlane->transform().localPosition().x, pixel.renderPlaneRestPosition.x);
}

TEST_F(PixelSpriteTest, TheGasMaskIsDrawnOverTheFrameTheBodyShowsOnlyWhileWorn) {
    engine::Files::SetStreamingAssetsPath(LANEWAR_SOURCE_ASSETS);
    Pixel::RegisterTemplates();
    GameObject* object = engine::Instantiate("Pixel_Rifleman", nullptr, true);
    ASSERT_NE(object, nullptr);
    Pixel& pixel = *object->GetComponent<Pixel>();
    ASSERT_NE(pixel.Mask, nullptr);
    ASSERT_NE(pixel.MaskFilter, nullptr);
    pixel.Init();
    EXPECT_FALSE(pixel.IsWearingMask()) << "a unit starts without its mask";
    EXPECT_EQ(pixel.MaskFilter->texture, pixel.maskTexture);

    pixel.WearMask(true);
    EXPECT_TRUE(pixel.IsWearingMask());
    EXPECT_TRUE(pixel.Mask->activeInHierarchy());
    // Frame after frame of a run, a blink and a slide back: the mask keeps to the body.
    pixel.SetState(Data::State::WALK);
    pixel.StartBlink();
    for (int step = 0; step < 6; ++step) {
        host.RunFor(0.13f);
        SCOPED_TRACE(step);
        for (int corner = 0; corner < 4; ++corner) {
            EXPECT_EQ(pixel.MaskFilter->uvs[corner].x, pixel.MeshFilter->uvs[corner].x);
            EXPECT_EQ(pixel.MaskFilter->uvs[corner].y, pixel.MeshFilter->uvs[corner].y);
        }
        EXPECT_FLOAT_EQ(pixel.MaskFilter->colors[0].a, pixel.MeshFilter->colors[0].a);
    }
    pixel.StopBlink();
    pixel.DeadPullBack();
    host.RunFor(1.0f);
    const engine::Vector3 body = pixel.RenderPlane->transform().position();
    const engine::Vector3 mask = pixel.Mask->transform().position();
    EXPECT_FLOAT_EQ(mask.x, body.x);
    EXPECT_FLOAT_EQ(mask.y, body.y);
    EXPECT_EQ(pixel.Mask->transform().lossyScale().x, pixel.RenderPlane->transform().lossyScale().x);

    pixel.WearMask(false);
    EXPECT_FALSE(pixel.IsWearingMask());
    pixel.WearMask(true);
    pixel.ApplyAsEnemy();
    EXPECT_EQ(pixel.MaskFilter->texture, pixel.enemyMaskTexture);
    EXPECT_NE(pixel.enemyMaskTexture, pixel.maskTexture) << "each side's mask in its own colours";
    // The next life of the pooled renderer starts bare, in the player's colours.
    pixel.Init();
    EXPECT_FALSE(pixel.IsWearingMask());
    EXPECT_EQ(pixel.MaskFilter->texture, pixel.maskTexture);

    // A sheet without a mask picture (a tank; a figure drawn masked already) has nothing to put on.
    for (const char* bare : {"Pixel_Sherman", "Pixel_Flamethrower"}) {
        SCOPED_TRACE(bare);
        GameObject* other = engine::Instantiate(bare, nullptr, true);
        ASSERT_NE(other, nullptr);
        Pixel& sheet = *other->GetComponent<Pixel>();
        sheet.Init();
        sheet.WearMask(true);
        EXPECT_EQ(sheet.Mask, nullptr);
        EXPECT_FALSE(sheet.IsWearingMask());
    }
    engine::Templates::Clear();
    engine::Files::SetStreamingAssetsPath("");
}

TEST_F(PixelSpriteTest, EveryShippedSheetBuildsPointFilteredWithItsFeetOnTheOrigin) {
    engine::Files::SetStreamingAssetsPath(LANEWAR_SOURCE_ASSETS);
    Pixel::RegisterTemplates();
    ASSERT_FALSE(Pixel::TemplateNames().empty());
    for (const std::string& name : Pixel::TemplateNames()) {
        SCOPED_TRACE(name);
        GameObject* object = engine::Instantiate(name, nullptr, true);
        ASSERT_NE(object, nullptr);
        Pixel& pixel = *object->GetComponent<Pixel>();
        ASSERT_TRUE(pixel._ContainsAnimation("Idle"));
        EXPECT_EQ(pixel.animations.front().name, "Idle");
        ASSERT_NE(pixel.texture, nullptr);
        EXPECT_EQ(pixel.texture->filterMode(), engine::FilterMode::Point);
        EXPECT_EQ(pixel.texture->width(), pixel.width);
        EXPECT_NE(pixel.enemyTexture, pixel.texture);  // each side its own colours
        if (pixel.maskTexture) {
            // A mask picture lies over the sheet frame for frame: it has the sheet's layout.
            EXPECT_EQ(pixel.maskTexture->width(), pixel.width);
            EXPECT_EQ(pixel.maskTexture->height(), pixel.height);
            EXPECT_EQ(pixel.maskTexture->filterMode(), engine::FilterMode::Point);
            ASSERT_NE(pixel.enemyMaskTexture, nullptr);
            EXPECT_EQ(pixel.enemyMaskTexture->width(), pixel.width);
            EXPECT_EQ(pixel.enemyMaskTexture->height(), pixel.height);
        }
        // The quad's lower edge lies below the origin and its upper edge above it: the feet (pivot) stand
        // inside the picture near its bottom, on the item's position.
        const engine::Transform& plane = pixel.RenderPlane->transform();
        const float bottom = plane.localPosition().y - plane.localScale().y / 2;
        const float top = plane.localPosition().y + plane.localScale().y / 2;
        EXPECT_LE(bottom, 0.0f);
        EXPECT_GT(top, 0.0f);
        EXPECT_LT(-bottom, (top - bottom) / 2);
    }
    engine::Templates::Clear();
    engine::Files::SetStreamingAssetsPath("");
}

}  // namespace
