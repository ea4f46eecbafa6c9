// The sprite-group tool: the atlas packing (rectangles inside the atlas, apart, pixels where they say),
// the refusal of sheets that do not fit, the writing of both files (read back, the same bytes twice,
// nothing changed by a failed run), and the composer over its capture sources.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Atlas.hpp"
#include "SpriteSheetComposer.hpp"
#include "data/SpriteGroup.hpp"
#include "engine/armature/Armature.hpp"
#include "engine/armature/ArmatureData.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Texture.hpp"
#include "engine/storage/Files.hpp"
#include "engine/testing/TestHost.hpp"
#include "support/TempFolder.hpp"

namespace {

using TexturePtr = std::shared_ptr<engine::Texture>;
using test_support::ReadRaw;
using test_support::TempFolder;
using test_support::WriteRaw;

// A frame of w x h, transparent but for an opaque block of `color` from (x0, y0) to (x1, y1).
TexturePtr Frame(int w, int h, int x0, int y0, int x1, int y1, std::uint32_t color) {
    // Both corners belong to the block, so its width is x1 - x0 + 1: from 2 to 41 is 40 pixels.
    auto t = engine::Texture::Create(w, h);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            t->SetPixel32(x, y, color);
    return t;
}

// Gives seven numbers a frame, laid end to end, so number k of frame f is at 7 * f + k. Only the
// fourth differs between frames: 30 for frame 0, 32 for frame 2.
std::vector<float> Points(int frames) {
    std::vector<float> p;
    for (int f = 0; f < frames; ++f)
        for (float v : {10.0f, 20.0f, 0.0f, 30.0f + static_cast<float>(f), 40.0f, 50.0f, 60.0f})
            p.push_back(v);
    return p;
}

// A group of sets with blocks of the given sizes (one colour per set), `frames` frames each.
SpriteGroup Group(const std::vector<std::pair<int, int>>& blocks, int frames = 6) {
    // Each block gets a transparent border two pixels wide: a 40 x 60 block sits in a 44 x 64
    // frame, from 2 to 41 and from 2 to 61. A sheet that was not cropped to the block would
    // therefore come out larger than the tests expect.
    SpriteGroup group("Sprites_Test");
    std::uint32_t color = 0x102030FFu;
    int index = 0;
    for (auto [w, h] : blocks) {
        std::vector<TexturePtr> textures;
        for (int f = 0; f < frames; ++f)
            textures.push_back(Frame(w + 4, h + 4, 2, 2, w + 1, h + 1, color));
        std::string error;
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and does not
        // compile in a function that returns one. The sets are named Set0, Set1 and so on, in the
        // order of `blocks`.
        EXPECT_TRUE(
            group.AddSpriteSet("Set" + std::to_string(index++), textures, 5, 10, Points(frames), &error))
            << error;
        // Raises only the top byte, which is red, from 0x10 to 0x21, 0x32 and so on. The low byte,
        // alpha, stays 0xFF, so each block is still opaque and a sheet drawn at another's place
        // shows up in the pixel comparison.
        color += 0x11000000u;
    }
    return group;
}

bool Overlap(const engine::Rect& a, const engine::Rect& b, float gapU, float gapV) {
    return a.x < b.x + b.width + gapU && b.x < a.x + a.width + gapU && a.y < b.y + b.height + gapV &&
           b.y < a.y + a.height + gapV;
}

}  // namespace

// Packs six sheets of very different shapes, then checks each rectangle against the atlas, against
// the sheets before it and against the pixels themselves.
TEST(SpriteGroupAtlas, SheetsLieInsideTheAtlasApartAndWhereTheirRectanglesSay) {
    SpriteGroup group = Group({{40, 60}, {100, 30}, {13, 17}, {70, 70}, {8, 90}, {120, 40}});
    Atlas atlas(group);
    std::string error;
    ASSERT_TRUE(atlas.PackTextures(error)) << error;
    // Rectangle i belongs to set i. The loop below relies on this, so a different count ends the
    // test here.
    ASSERT_EQ(atlas.packedRects.size(), group.spriteSets.size());
    // The size and pixel comparisons below hold only for sheets copied one to one, so the scale
    // must be exactly 1.
    EXPECT_EQ(atlas.scale, 1.0f);
    // Rectangles are stored as fractions of the atlas; multiplying by these sides turns them back
    // into pixels.
    const float aw = static_cast<float>(atlas.texture->width()),
                ah = static_cast<float>(atlas.texture->height());
    EXPECT_LE(aw, 2048);
    EXPECT_LE(ah, 2048);
    for (std::size_t i = 0; i < atlas.packedRects.size(); ++i) {
        const engine::Rect r = atlas.packedRects[i];
        const SpriteSet& set = group.spriteSets[i];
        SCOPED_TRACE(set.name);
        // Inside the atlas, unscaled, and the set's own rectangle.
        EXPECT_GE(r.x, 0);
        EXPECT_GE(r.y, 0);
        EXPECT_LE(r.x + r.width, 1.0f);
        EXPECT_LE(r.y + r.height, 1.0f);
        EXPECT_EQ(r.width * aw, static_cast<float>(set.packedTexture->width()));
        EXPECT_EQ(r.height * ah, static_cast<float>(set.packedTexture->height()));
        // Packing also writes the rectangle into the caller's own group, not just into the atlas's
        // list, and the two must agree.
        EXPECT_EQ(set.rect.x, r.x);
        // Apart from every other sheet by the 2-pixel padding.
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_FALSE(Overlap(r, atlas.packedRects[j], 2 / aw - 1e-6f, 2 / ah - 1e-6f)) << "and set " << j;
        // Every sheet pixel is in the atlas at the rectangle's place.
        const int x0 = static_cast<int>(std::lround(r.x * aw)), y0 = static_cast<int>(std::lround(r.y * ah));
        const engine::Texture& sheet = *set.packedTexture;
        // Samples every third column of every third row. The corner x0, y0 was rounded and not cut
        // off, as a product such as 43.9999 would otherwise start one pixel early. ASSERT ends the
        // test at the first wrong pixel, where a misplaced sheet would give thousands of failures.
        for (int y = 0; y < sheet.height(); y += 3)
            for (int x = 0; x < sheet.width(); x += 3)
                ASSERT_EQ(atlas.texture->GetPixel32(x0 + x, y0 + y), sheet.GetPixel32(x, y)) << x << "," << y;
    }
}

TEST(SpriteGroupAtlas, TwoSheetsThatFitSideBySideArePackedWhole) {
    // Two 650 x 420 sheets (the crop of 120 x 200 at 5 a line): 1024 x 1024 at most, unscaled.
    SpriteGroup group = Group({{119, 199}, {119, 199}}, 10);
    // Pins the size that the test is built on: each of the five cells in a line is the 119-pixel
    // crop plus 10, so 5 * 129 = 645. Uncropped frames, 123 pixels wide, would give 665.
    ASSERT_EQ(group.spriteSets[0].packedTexture->width(), 5 * (119 + 10));
    Atlas atlas(group);
    std::string error;
    ASSERT_TRUE(atlas.PackTextures(error)) << error;
    EXPECT_EQ(atlas.scale, 1.0f);
    // Compares the area and not the sides, so 2048 x 512 passes as well as 1024 x 1024.
    EXPECT_LE(atlas.texture->width() * atlas.texture->height(), 1024 * 1024);
}

TEST(SpriteGroupAtlas, SheetsThatDoNotFitAreRefused) {
    struct Case {
        std::vector<std::pair<int, int>> blocks;
        int frames;
        bool fits;
        // Read only when `fits` is true; a refused case leaves it at 0.
        float scaleAbove;
    };
    // The frame counts decide the outcome. Five cells of 400 + 10 pixels make a line of 2050, just
    // over the limit of 2048, so a scale slightly under 1 is enough. With 25 frames of 350 + 10
    // pixels a sheet is 1800 square; six of them cover 19.4 million pixels against the atlas's 4.2
    // million, which would need a scale below 0.47 even with no space lost.
    const Case cases[] = {
        // A 2100-pixel-wide sheet shrinks a little to fit.
        {{{400, 300}}, 5, true, 0.9f},
        // Six 1800 x 1800 sheets would need shrinking far below 80 %.
        {{{350, 350}, {350, 350}, {350, 350}, {350, 350}, {350, 350}, {350, 350}}, 25, false, 0},
    };
    for (const Case& c : cases) {
        // Packing writes into the group, so each case starts with a new one.
        SpriteGroup group = Group(c.blocks, c.frames);
        Atlas atlas(group);
        std::string error;
        EXPECT_EQ(atlas.PackTextures(error), c.fits) << error;
        if (c.fits) {
            // Bounds the scale on both sides: the sheet must have been shrunk, but by less than a
            // tenth.
            EXPECT_GT(atlas.scale, c.scaleAbove);
            EXPECT_LT(atlas.scale, 1.0f);
            for (const engine::Rect& r : atlas.packedRects)
                EXPECT_LE(r.x + r.width, 1.0f);
        } else {
            // A refusal gives its reason in `error` and leaves no half-filled atlas texture
            // behind.
            EXPECT_NE(error.find("do not fit a 2048x2048 atlas"), std::string::npos) << error;
            EXPECT_FALSE(atlas.texture);
        }
    }
    // A set without a sheet would shift every later set's rectangle: refused.
    SpriteGroup group = Group({{10, 10}});
    // A default-made set has no sheet. It goes in at the front, so the real Set0 moves to index 1;
    // if packing merely skipped the empty set, rectangle 0 would be Set0's but be read as the
    // empty set's.
    group.spriteSets.insert(group.spriteSets.begin(), SpriteSet{});
    Atlas atlas(group);
    std::string error;
    EXPECT_FALSE(atlas.PackTextures(error));
    EXPECT_NE(error.find("has no sheet"), std::string::npos) << error;
}

TEST(SpriteGroupAtlas, WritingGivesADocumentThatReadsBackAndTheSameBytesTwice) {
    TempFolder folder;
    // The first run's files, picture then data, kept to compare with the second run's.
    std::string first[2];
    for (int run = 0; run < 2; ++run) {
        // Group and atlas are built anew in each run, so equal bytes cover the packing order and
        // both encoders, not just a second write of the same object. The second run also writes
        // over existing files.
        SpriteGroup group = Group({{40, 60}, {100, 30}, {13, 17}});
        Atlas atlas(group);
        std::string error;
        ASSERT_TRUE(atlas.PackTextures(error)) << error;
        ASSERT_TRUE(atlas.Write(folder.path().string(), error)) << error;
        // The files go into a subfolder named after the group, under the folder handed to Write.
        const std::string png = ReadRaw(folder.path() / "Sprites_Test" / "Texture.png");
        const std::string json = ReadRaw(folder.path() / "Sprites_Test" / "TextureData.json");
        if (run == 0) {
            first[0] = png;
            first[1] = json;
            SpriteGroupTextureData read;
            ASSERT_TRUE(ReadTextureData(json, read, error)) << error;
            ASSERT_EQ(read.spriteGroup.spriteSets.size(), 3u);
            // Compared exactly: the fraction must come back from its JSON text as the very same
            // float, or a reader would cut the sheet at a slightly different place.
            EXPECT_EQ(read.spriteGroup.spriteSets[1].rect.x, atlas.packedRects[1].x);
            EXPECT_EQ(read.spriteGroup.spriteSets[2].width, group.spriteSets[2].width);
            const auto picture = engine::Texture::Decode(std::vector<std::uint8_t>(png.begin(), png.end()));
            ASSERT_TRUE(picture);
            EXPECT_EQ(picture->width(), atlas.texture->width());
            // PNG is lossless, so the decoded picture must match the atlas pixel for pixel.
            EXPECT_EQ(picture->pixels(), atlas.texture->pixels());
        } else {
            EXPECT_EQ(png, first[0]);
            EXPECT_EQ(json, first[1]);
        }
    }
    // Only the two files are left in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path() / "Sprites_Test"),
                            std::filesystem::directory_iterator()),
              2);
}

TEST(SpriteGroupAtlas, AFailedWriteChangesNothing) {
    TempFolder folder;
    WriteRaw(folder.path() / "Sprites_Test" / "Texture.png", "old picture");
    WriteRaw(folder.path() / "Sprites_Test" / "TextureData.json", "old data");
    // The data file's new copy cannot be made: a folder stands in its place.
    std::filesystem::create_directories(folder.path() / "Sprites_Test" / "TextureData.json.new");
    SpriteGroup group = Group({{40, 60}});
    Atlas atlas(group);
    std::string error;
    ASSERT_TRUE(atlas.PackTextures(error)) << error;
    // Packing succeeded, so the failure can only come from writing.
    EXPECT_FALSE(atlas.Write(folder.path().string(), error));
    EXPECT_NE(error.find("cannot be written"), std::string::npos) << error;
    // Both old files must stay. The data holds rectangles into the picture, so replacing just one
    // of the two would leave them pointing at the wrong pixels.
    EXPECT_EQ(ReadRaw(folder.path() / "Sprites_Test" / "Texture.png"), "old picture");
    EXPECT_EQ(ReadRaw(folder.path() / "Sprites_Test" / "TextureData.json"), "old data");
    // The picture's own new copy is not left lying about either, though nothing stood in its way.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "Sprites_Test" / "Texture.png.new"));

    // A group name that is not one folder name writes nothing anywhere.
    for (const char* name : {"../escape", "a/b", "..", ""}) {
        // The name is checked when writing, not when packing, so PackTextures still succeeds for
        // each of these. Joined to the "inner" folder, "../escape" would land beside it, ".."
        // would be its parent and an empty name would be the folder itself.
        group.name = name;
        Atlas named(group);
        ASSERT_TRUE(named.PackTextures(error)) << error;
        EXPECT_FALSE(named.Write((folder.path() / "inner").string(), error)) << name;
        EXPECT_NE(error.find("not a plain folder name"), std::string::npos) << error;
    }
    // The target folder does not even exist afterwards, so the name is refused before any folder
    // is made.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "inner"));
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "escape"));
}

// ---- The composer
// -------------------------------------------------------------------------------------------

namespace {

// A source of animations with set durations; frame f of n shows a block f pixels wide and records the
// progress it was asked for.
class FakeSource : public CaptureSource {
public:
    // Maps a name to its seconds. The map is sorted, so AnimationNames gives Attack, Idle, Still
    // whatever order they were set in.
    std::map<std::string, float> durations;
    // One entry for each Capture call, in call order and across all animations. The test clears it
    // between runs.
    std::vector<std::pair<std::string, float>> asked;

    std::string GroupName() const override { return "Sprites_Fake"; }
    bool HasAnimation(std::string_view a) const override { return durations.count(std::string(a)) > 0; }
    std::vector<std::string> AnimationNames() const override {
        std::vector<std::string> names;
        for (const auto& [name, _] : durations)
            names.push_back(name);
        return names;
    }
    // `at` throws for an unknown name, so a caller has to ask HasAnimation first.
    float AnimationDuration(std::string_view a) const override { return durations.at(std::string(a)); }
    // With 0 here the number of frames comes from the composer's framesCount, as the test below
    // expects.
    int NaturalFrameCount(std::string_view) const override { return 0; }
    bool Capture(std::string_view a, float progress, CapturedFrame& out, std::string&) override {
        // Recorded before the picture is made, because the block's width depends on the number of
        // calls so far. The first call draws columns 10 to 21, the seventh 10 to 20, and then the
        // widths repeat.
        asked.emplace_back(std::string(a), progress);
        out.texture = Frame(64, 64, 10, 10, 20 + static_cast<int>(asked.size() % 7), 40, 0xAA5500FFu);
        // Makes each number tell its frame and its place: at progress 0.15, number 4 is 15 + 4 =
        // 19.
        for (int k = 0; k < SpriteSet::kParametersPerFrame; ++k)
            out.parameters[k] = progress * 100 + static_cast<float>(k);
        return true;
    }
};

}  // namespace

TEST(SpriteSheetComposer, CapturesEachAnimationItHasAtEvenProgressSteps) {
    FakeSource source;
    source.durations = {{"Idle", 1.25f}, {"Attack", 0.5f}, {"Still", 0.0f}};
    SpriteSheetComposer composer;
    // This order differs from the source's sorted one, so the order of the sets shows which of the
    // two the composer follows.
    composer.animations = {"Idle", "Missing", "Attack", "Still"};
    struct Case {
        int framesCount;
        int idleFps, attackFps, stillFps;
        int columns;
    };
    // The rate is the frame count over the duration, rounded down: 20 / 1.25 = 16, but 12 / 1.25 =
    // 9.6 gives 9. Columns are rounded up from five frames each: 20 frames fill 4, and 12 need 3,
    // with three places left empty.
    for (const Case& c : {Case{20, 16, 40, 20, 4}, Case{12, 9, 24, 12, 3}}) {
        // Source and composer serve both runs. The record is cleared here, and Compose must
        // replace the sets of the run before, or the second run would count six.
        source.asked.clear();
        composer.framesCount = c.framesCount;
        std::string error;
        ASSERT_TRUE(composer.Compose(source, error)) << error;
        SCOPED_TRACE(c.framesCount);
        // The missing one gives no set and no error; the others keep the order asked for.
        const auto& sets = composer.spriteGroup.spriteSets;
        ASSERT_EQ(sets.size(), 3u);
        EXPECT_EQ(composer.spriteGroup.name, "Sprites_Fake");
        EXPECT_EQ(sets[0].name, "Idle");
        EXPECT_EQ(sets[1].name, "Attack");
        EXPECT_EQ(sets[0].fps, static_cast<float>(c.idleFps));
        EXPECT_EQ(sets[1].fps, static_cast<float>(c.attackFps));
        EXPECT_EQ(sets[2].fps, static_cast<float>(c.stillFps));  // no duration: framesCount a second
        EXPECT_EQ(sets[0].frames, c.framesCount);
        EXPECT_EQ(sets[0].rows, 5);
        EXPECT_EQ(sets[0].columns, c.columns);
        // The missing animation is never captured, so the calls are exactly three sets' worth.
        ASSERT_EQ(source.asked.size(), static_cast<std::size_t>(3 * c.framesCount));
        // Idle is captured first, so its frames are the first entries. Progress is f / framesCount
        // and stops one step short of 1, at 0.95 for 20 frames, so a loop that ends where it began
        // does not show that pose twice.
        for (int f = 0; f < c.framesCount; ++f)
            EXPECT_FLOAT_EQ(source.asked[static_cast<std::size_t>(f)].second,
                            static_cast<float>(f) / static_cast<float>(c.framesCount));
        // Frame f's points reach the set in order.
        EXPECT_FLOAT_EQ(sets[0].parameters[7 * 3 + 4], 3.0f / static_cast<float>(c.framesCount) * 100 + 4);
        // Compose packs the atlas as well, so a caller has no separate step to make.
        ASSERT_TRUE(composer.atlas);
        EXPECT_EQ(composer.atlas->packedRects.size(), 3u);
    }
    // One missing name is passed over, but a list that leaves no set at all is an error.
    composer.animations = {"Missing"};
    std::string error;
    EXPECT_FALSE(composer.Compose(source, error));
    EXPECT_NE(error.find("none of the animations"), std::string::npos) << error;
}

TEST(SpriteSheetComposer, PngFramesAndTheirPointsFileMakeAGroup) {
    TempFolder folder;
    for (int f = 0; f < 3; ++f) {
        // The left edge moves from 4 to 6 while the right edge stays at 27. Over all three frames
        // the block covers columns 4 to 27 and rows 28 to 59, which gives the set's crop below: 24
        // x 32 at (4, 28).
        const auto frame = Frame(32, 60, 4 + f, 28, 27, 59, 0x336699FFu);
        const std::vector<std::uint8_t> png = frame->EncodeToPNG();
        WriteRaw(folder.path() / ("Run_" + std::to_string(f) + ".png"), std::string(png.begin(), png.end()));
    }
    WriteRaw(folder.path() / "Idle_0.png", ReadRaw(folder.path() / "Run_1.png"));
    // Shows both accepted forms of "points": one flat list of seven numbers for a single frame,
    // and one list for each frame.
    WriteRaw(folder.path() / "points.json", R"({"name":"Sprites_Png","animations":[
        {"name":"Idle","fps":10,"frames":["Idle_0.png"],"points":[16,52,0,28,45,16,58]},
        {"name":"Run","fps":12,"frames":["Run_0.png","Run_1.png","Run_2.png"],
         "points":[[16,52,0,28,45,16,58],[16,51,5,29,44,16,57],[16,50,10,30,43,16,56]]}]})");
    PngSequenceSource source;
    std::string error;
    ASSERT_TRUE(source.Load(folder / "points.json", error)) << error;
    SpriteSheetComposer composer;
    composer.animations = source.AnimationNames();
    // framesCount is not set here: a sequence keeps the frame count and rate its file states.
    ASSERT_TRUE(composer.Compose(source, error)) << error;
    const auto& sets = composer.spriteGroup.spriteSets;
    ASSERT_EQ(sets.size(), 2u);
    EXPECT_EQ(composer.spriteGroup.name, "Sprites_Png");
    EXPECT_EQ(sets[1].name, "Run");
    EXPECT_EQ(sets[1].frames, 3);
    EXPECT_EQ(sets[1].fps, 12);
    EXPECT_EQ(sets[1].originalWidth, 32);
    EXPECT_EQ(sets[1].originalHeight, 60);
    EXPECT_EQ(sets[1].posX, 4);
    EXPECT_EQ(sets[1].posY, 28);
    EXPECT_EQ(sets[1].width, 24);
    EXPECT_EQ(sets[1].height, 32);
    EXPECT_EQ(sets[1].parameters[7 * 2 + 2], 10);
    // The gun point of frame 1: (29 - 16, 44 - 30) pixels from the frame's centre.
    EXPECT_FLOAT_EQ(sets[1].gunPointPositions[1].x, 0.13f);
    EXPECT_FLOAT_EQ(sets[1].gunPointPositions[1].y, 0.14f);
    EXPECT_EQ(sets[0].parameters.size(), 7u);
}

TEST(SpriteSheetComposer, AMalformedPointsFileIsRefusedWithItsReason) {
    TempFolder folder;
    const auto frame = Frame(8, 8, 1, 1, 3, 3, 0xFFFFFFFFu)->EncodeToPNG();
    WriteRaw(folder.path() / "a.png", std::string(frame.begin(), frame.end()));
    WriteRaw(folder.path() / "not.png", "not a picture");
    // One broken points file and the fragment its error must contain.
    struct Case {
        const char* text;
        const char* reason;
        bool loads;  // the file reads, the frames fail later
    };
    const Case cases[] = {
        {"{", "not a JSON object", false},
        {R"({"animations":[]})", "\"name\"", false},
        {R"({"name":"G","animations":[{"name":"Idle","frames":["a.png"],"points":[1,2,3,4,5,6,7]}]})",
         "needs \"name\", \"fps\"", false},
        {R"({"name":"G","animations":[{"name":"Idle","fps":0,"frames":["a.png"],"points":[1,2,3,4,5,6,7]}]})",
         "not above 0", false},
        {R"({"name":"G","animations":[{"name":"Idle","fps":10,"frames":[],"points":[1,2,3,4,5,6,7]}]})",
         "lists no frames", false},
        {R"({"name":"G","animations":[{"name":"Idle","fps":10,"frames":["a.png"],"points":[1,2,3]}]})",
         "neither seven numbers", false},
        {R"({"name":"G","animations":[{"name":"Idle","fps":10,"frames":["a.png","a.png"],)"
         R"("points":[[1,2,3,4,5,6,7]]}]})",
         "1 point lists for 2 frames", false},
        {R"({"name":"G","animations":[{"name":"Idle","fps":10,"frames":["a.png"],"points":[1,2,3,4,5,6,7]},)"
         R"({"name":"Idle","fps":10,"frames":["a.png"],"points":[1,2,3,4,5,6,7]}]})",
         "used twice", false},
        {R"({"name":"G","animations":[{"name":"Idle","fps":10,"frames":["gone.png"],"points":[1,2,3,4,5,6,7]}]})",
         "gone.png cannot be read", true},
        {R"({"name":"G","animations":[{"name":"Idle","fps":10,"frames":["not.png"],"points":[1,2,3,4,5,6,7]}]})",
         "not.png is not a PNG picture", true},
    };
    for (const Case& c : cases) {
        WriteRaw(folder.path() / "points.json", c.text);
        PngSequenceSource source;
        std::string error;
        // Load checks the text only. The pictures are opened when frames are captured, so a
        // missing or unreadable one passes here and fails in Compose.
        const bool loaded = source.Load(folder / "points.json", error);
        EXPECT_EQ(loaded, c.loads) << c.reason << ": " << error;
        if (loaded) {
            SpriteSheetComposer composer;
            composer.animations = {"Idle"};
            EXPECT_FALSE(composer.Compose(source, error));
        }
        // `error` holds the message of whichever step failed, Load or Compose.
        EXPECT_NE(error.find(c.reason), std::string::npos) << "error \"" << error << "\", want " << c.reason;
    }
}

TEST(SpriteSheetComposer, AnArmatureIsCapturedWithItsBonesAsPoints) {
    engine::Files::SetStreamingAssetsPath(LANEWAR_SOURCE_ASSETS);
    // Armature data is cached by name, so a "sample" loaded earlier from another assets folder
    // would otherwise be returned here.
    engine::ArmatureData::ClearCache();
    {
        engine::TestHost host;
        ArmatureCaptureSource source;
        std::string error;
        ASSERT_TRUE(source.Open("sample", 128, 128, "head", "hand", "head", error)) << error;
        // An unknown bone fails the opening itself, not a later capture. The source is then opened
        // again, so that the captures below follow a successful Open.
        EXPECT_FALSE(source.Open("sample", 128, 128, "head", "no_such_bone", "", error));
        EXPECT_NE(error.find("no bone \"no_such_bone\""), std::string::npos) << error;
        ASSERT_TRUE(source.Open("sample", 128, 128, "head", "hand", "head", error)) << error;

        CapturedFrame frame;
        ASSERT_TRUE(source.Capture("attack", 0.5f, frame, error)) << error;
        ASSERT_TRUE(frame.texture);
        EXPECT_EQ(frame.texture->width(), 128);
        // Something of the armature is drawn, on a transparent ground.
        int opaque = 0;
        // The low byte of a pixel is its alpha; each pixel that is not fully transparent adds one.
        for (std::uint32_t p : frame.texture->pixels())
            opaque += (p & 0xFF) != 0;
        EXPECT_GT(opaque, 100);
        EXPECT_EQ(frame.texture->GetPixel32(0, 0) & 0xFF, 0u);
        // The armature stands on the frame's centre: the head bone is above it, 100 pixels a unit.
        EXPECT_NEAR(frame.parameters[5], 64, 20);
        // Points count upwards from the frame's bottom edge, so a bone above the centre has a y
        // over 64.
        EXPECT_GT(frame.parameters[6], 64);
        // The first and third bone names given to Open are both "head", so their points must
        // coincide.
        EXPECT_EQ(frame.parameters[0], frame.parameters[5]);

        SpriteSheetComposer composer;
        composer.animations = {"idle", "attack", "walk"};
        composer.framesCount = 8;
        ASSERT_TRUE(composer.Compose(source, error)) << error;
        // The sample has no "walk", which is passed over, so index 1 below is "attack".
        ASSERT_EQ(composer.spriteGroup.spriteSets.size(), 2u);
        EXPECT_EQ(composer.spriteGroup.name, "sample");
        EXPECT_EQ(composer.spriteGroup.spriteSets[1].frames, 8);
        EXPECT_EQ(
            composer.spriteGroup.spriteSets[1].fps,
            static_cast<float>(SpriteSheetComposer::FramesPerSecond(8, source.AnimationDuration("attack"))));
    }
    // The host and the source are gone by now, as their scope has closed. The cache and the assets
    // path are shared by the whole process and would otherwise reach later tests.
    engine::ArmatureData::ClearCache();
    engine::Files::SetStreamingAssetsPath("");
}
