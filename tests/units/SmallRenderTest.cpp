// The small render components: the tiled flipbook's clock and tiles, and the sprite changer's bounds.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.hpp"
#include "engine/render/QuadRenderer.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/testing/TestHost.hpp"
#include "engine/time/Time.hpp"
#include "units/SpriteChangerCtrl.hpp"
#include "units/SpriteSheetAnimationComponentCtrl.hpp"

namespace {

using engine::GameObject;

// At 8 frames a second two engine steps pass per tile, and the 15 steps stay under the full second
// that eight tiles take, so the expected tile climbs from 0 to 7 and does not wrap.
TEST(SmallRenderTest, AFlipbookPlaysItsTopLineThenItsBottomLine) {
    engine::TestHost host;
    // A sixteenth is exact in binary, so the truncation of t * 8 below is not upset by rounding at
    // a tile's edge: t = 0.1875 gives 1.5, tile 1.
    host.SetStep(1.0f / 16);
    GameObject& object = GameObject::Create("Flipbook");
    auto& book = object.AddComponent<SpriteSheetAnimationComponentCtrl>();
    book.container = &object;
    book._CreateRenderPlane();
    book.tilesX = 4;
    book.tilesY = 2;
    book.framesCount = 8;
    book.fps = 8;
    // Tiles are counted from the moment the component began playing, not from the clock's zero.
    const float start = book._playStartTime;
    bool top = false, bottom = false;
    for (int i = 0; i < 15; ++i) {
        host.Frame();
        const float t = engine::Time::time() - start;
        const int tile = static_cast<int>(t * 8) % 8;
        SCOPED_TRACE(t);
        // The top line left to right in the first half second, then the bottom line.
        ASSERT_FLOAT_EQ(book.uv[0].x, static_cast<float>(tile % 4) / 4);
        // The first line of tiles has the larger v: with two lines, 0.5 is the lower edge of the
        // top one.
        ASSERT_FLOAT_EQ(book.uv[0].y, t < 0.5f ? 0.5f : 0.0f);
        (t < 0.5f ? top : bottom) = true;
    }
    // Without this, a loop that saw just one of the two lines would still pass.
    EXPECT_TRUE(top && bottom);
    // The quad's far corner is one tile away.
    EXPECT_FLOAT_EQ(book.uv[1].x - book.uv[0].x, 0.25f);
    EXPECT_FLOAT_EQ(book.uv[1].y - book.uv[0].y, 0.5f);
    EXPECT_FLOAT_EQ(book.meshFilter->uvs[2].x, book.uv[1].x) << "drawn on the quad";
}

// The marker values 0.3 and 0.7 are put on the mesh by hand, so a single write of tile coordinates
// during the 30 frames would show.
TEST(SmallRenderTest, AOneFrameFlipbookKeepsTheCoordinatesItHas) {
    engine::TestHost host;
    GameObject& object = GameObject::Create("Still");
    auto& book = object.AddComponent<SpriteSheetAnimationComponentCtrl>();
    book._CreateRenderPlane();
    book.meshFilter->uvs[2] = {0.3f, 0.7f};
    book.framesCount = 1;
    host.Frames(30);
    EXPECT_FLOAT_EQ(book.meshFilter->uvs[2].x, 0.3f);
    EXPECT_FLOAT_EQ(book.meshFilter->uvs[2].y, 0.7f);
}

// The list has one entry, so index 1 is the first past the end and -1 the first below the start.
// Both calls must leave the earlier picture in place rather than clear it.
TEST(SmallRenderTest, ASpriteChangerShowsOnlyAnEntryItHas) {
    engine::TestHost host;
    GameObject& object = GameObject::Create("Changer");
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    auto& changer = object.AddComponent<SpriteChangerCtrl>();
    changer.spriteRenderer = &renderer;
    auto player = std::make_shared<engine::Sprite>();
    changer.sprites = {player};
    changer.ChangeSprite(0);
    EXPECT_EQ(renderer.sprite, player);
    changer.ChangeSprite(1);
    EXPECT_EQ(renderer.sprite, player) << "no enemy picture: unchanged";
    changer.ChangeSprite(-1);
    EXPECT_EQ(renderer.sprite, player);
}

}  // namespace
