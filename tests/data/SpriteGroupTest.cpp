// Sprite-group texture data: the document written and read back, the reader's number rules and refusals,
// the derived frame points, and the cutting of a set's frames into its grid sheet.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/SpriteGroup.hpp"
#include "engine/render/Texture.hpp"

namespace {

using TexturePtr = std::shared_ptr<engine::Texture>;

// Red sits in the highest byte and alpha in the lowest, so both colours are fully opaque. The
// sheet checks compare whole 32-bit values, with 0 for transparent.
constexpr std::uint32_t kRed = 0xFF0000FFu;
constexpr std::uint32_t kBlue = 0x0000FFFFu;

// A transparent frame with an opaque rectangle from (x0, y0) to (x1, y1) inclusive, bottom-left origin.
TexturePtr Frame(int w, int h, int x0, int y0, int x1, int y1, std::uint32_t color = kRed) {
    // Only the rectangle is written below, so the crop checks rely on Create handing out a texture
    // whose other pixels are all transparent.
    auto t = engine::Texture::Create(w, h);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            t->SetPixel32(x, y, color);
    return t;
}

// Makes seven values per frame that differ from each other: frame 2's fourth value is 2 * 10 + 3 +
// 0.25 = 23.25. A quarter is exact in binary, so the values can be compared with == after a trip
// through text. The base keeps one set's values apart from another's.
std::vector<float> Parameters(int frames, float base = 0) {
    std::vector<float> p;
    for (int f = 0; f < frames; ++f)
        for (int k = 0; k < SpriteSet::kParametersPerFrame; ++k)
            p.push_back(base + static_cast<float>(f * 10 + k) + 0.25f);
    return p;
}

// A whole document as the composer makes it: two sets with sheets and one rectangle each.
SpriteGroupTextureData MadeDocument() {
    // Idle crops to x 10..40 and y 5..30, and its 4 frames fit one line of five. Attack crops to x
    // 12..50 and y 4..33, and its 6 frames take two lines. The refusal cases search the written
    // text for Idle's numbers, such as posX 10 and fps 10.0, so changing these frames means
    // changing those cases too.
    SpriteGroupTextureData doc;
    doc.name = "Sprites_Test";
    doc.spriteGroup.name = doc.name;
    std::vector<TexturePtr> idle, attack;
    for (int f = 0; f < 4; ++f)
        idle.push_back(Frame(64, 48, 10 + f, 5, 40, 30));
    for (int f = 0; f < 6; ++f)
        attack.push_back(Frame(64, 48, 12, 4, 50 - f, 33));
    std::string error;
    // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
    // returns a value.
    EXPECT_TRUE(doc.spriteGroup.AddSpriteSet("Idle", idle, 5, 10, Parameters(4), &error)) << error;
    EXPECT_TRUE(doc.spriteGroup.AddSpriteSet("Attack", attack, 5, 12, Parameters(6, 1000), &error)) << error;
    // Four fractions per set: x, y, width, height. The second set starts at x 0.5 and is 0.5 wide,
    // so it ends exactly on the atlas edge at 1.0, which the reader must still accept.
    doc.packedRects = {0.0f, 0.0f, 0.5f, 0.25f, 0.5f, 0.0f, 0.5f, 0.3125f};
    // Hands each set its four values by position, so it runs once both sets and the whole list are
    // in place.
    doc.AssignRects();
    return doc;
}

}  // namespace

TEST(SpriteGroupDocument, WrittenDocumentReadsBackExactly) {
    const SpriteGroupTextureData made = MadeDocument();
    const std::string text = made.GetJsonData().ToString();

    SpriteGroupTextureData read;
    std::string error;
    ASSERT_TRUE(ReadTextureData(text, read, error)) << error;
    EXPECT_EQ(read.name, "Sprites_Test");
    // Fatal, because the loop below indexes both sets.
    ASSERT_EQ(read.spriteGroup.spriteSets.size(), 2u);
    for (std::size_t k = 0; k < 2; ++k) {
        const SpriteSet& a = made.spriteGroup.spriteSets[k];
        const SpriteSet& b = read.spriteGroup.spriteSets[k];
        EXPECT_EQ(b.name, a.name);
        EXPECT_EQ(b.originalWidth, a.originalWidth);
        EXPECT_EQ(b.originalHeight, a.originalHeight);
        EXPECT_EQ(b.posX, a.posX);
        EXPECT_EQ(b.posY, a.posY);
        EXPECT_EQ(b.width, a.width);
        EXPECT_EQ(b.height, a.height);
        EXPECT_EQ(b.frames, a.frames);
        EXPECT_EQ(b.rows, a.rows);
        EXPECT_EQ(b.columns, a.columns);
        EXPECT_EQ(b.fps, a.fps);
        // Exact float comparison: a writer that dropped digits would fail here.
        EXPECT_EQ(b.parameters, a.parameters);
        EXPECT_EQ(b.spacing, 5);
        // The points are derived from the parameters on reading, one per frame.
        EXPECT_EQ(b.gunPointPositions.size(), static_cast<std::size_t>(a.frames));
        EXPECT_EQ(b.rect.x, made.packedRects[4 * k]);
        EXPECT_EQ(b.rect.height, made.packedRects[4 * k + 3]);
    }
    // The second set's rectangle is the second one of the list.
    EXPECT_EQ(read.spriteGroup.spriteSets[1].rect.x, 0.5f);
    EXPECT_EQ(read.spriteGroup.spriteSets[1].rect.height, 0.3125f);
    // Written again, the document is the same text.
    EXPECT_EQ(read.GetJsonData().ToString(), text);
}

TEST(SpriteGroupDocument, WholeNumbersAndFractionalNumbersKeepTheirKinds) {
    // With no frames passed in, the counts and the width are filled in by hand. Seven parameters
    // make up the one frame.
    SpriteSet set("Run", {}, 5, 12, {1, 2.5f, 0, 3, 4, 5, 6});
    set.frames = 1;
    set.columns = 1;
    set.width = 120;
    const std::string text = set.GetJsonData().ToString();
    // The comma in the searched text matters: a whole number written as 120.0 would not match.
    EXPECT_NE(text.find("\"width\":120,"), std::string::npos) << text;
    EXPECT_NE(text.find("\"fps\":12.0,"), std::string::npos) << text;
    EXPECT_NE(text.find("\"parameters\":[1.0,2.5,0.0,3.0,4.0,5.0,6.0]"), std::string::npos) << text;
    // The keys in the document's order.
    const char* keys[] = {"name",   "originalWidth", "originalHeight", "posX",    "posY", "width",
                          "height", "frames",        "rows",           "columns", "fps",  "parameters"};
    std::size_t last = 0;
    for (const char* key : keys) {
        // Both quotes are part of the search, so a key is matched as a whole and not as a piece of
        // a longer one.
        const std::size_t at = text.find(std::string("\"") + key + "\"");
        // Must stop the test here: npos is the largest size_t and would pass the order check that
        // follows.
        ASSERT_NE(at, std::string::npos) << key;
        EXPECT_GE(at, last) << key;
        last = at;
    }
}

TEST(SpriteGroupDocument, ReaderTruncatesNumbers) {
    struct Case {
        const char* fps;
        const char* width;
        float wantFps;
        int wantWidth;
    };
    // 12.7 becomes 12 and 120.9 becomes 120, where rounding would give 13 and 121. The frame rate
    // loses its fraction too, although it is held as a float.
    const Case cases[] = {{"12.0", "120", 12, 120}, {"12.7", "120.9", 12, 120}, {"12", "7.0", 12, 7}};
    for (const Case& c : cases) {
        // The numbers are spliced in as text so that the parser sees each spelling, 12 as well as
        // 12.0.
        const std::string text = std::string(R"({"name":"Idle","originalWidth":256,"originalHeight":256,)") +
                                 R"("posX":40,"posY":10,"width":)" + c.width +
                                 R"(,"height":200,"frames":1,"rows":5,"columns":1,"fps":)" + c.fps +
                                 R"(,"parameters":[130,180,0,170,140,128,200]})";
        const SpriteSet set(JsonValue::Parse(text));
        EXPECT_EQ(set.fps, c.wantFps) << c.fps;
        EXPECT_EQ(set.width, c.wantWidth) << c.width;
        // The JSON above has no spacing key, so the 5 comes from the set itself.
        EXPECT_EQ(set.spacing, 5);
    }
}

TEST(SpriteGroupDocument, ColumnsAreTheLinesTheFramesTake) {
    struct Case {
        int frames, rows, columns;
    };
    // Here rows is the number of frames in one line and columns the number of lines, rounded up:
    // 11 frames at 5 per line fill 5 + 5 + 1, so 3 lines.
    for (const Case& c : {Case{10, 5, 2}, Case{11, 5, 3}, Case{1, 5, 1}, Case{12, 5, 3}}) {
        // The textures are all null. The counts come from the length of the list, without a look
        // at any pixel.
        const SpriteSet set("Run", std::vector<TexturePtr>(static_cast<std::size_t>(c.frames)), c.rows, 12,
                            Parameters(c.frames));
        EXPECT_EQ(set.frames, c.frames);
        EXPECT_EQ(set.columns, c.columns) << c.frames << " frames";
    }
}

TEST(SpriteGroupDocument, FramePointsAreMeasuredFromTheFrameCentreIn100PixelUnits) {
    const JsonValue data = JsonValue::Parse(
        R"({"name":"Idle","originalWidth":256,"originalHeight":256,"posX":40,"posY":10,"width":120,)"
        R"("height":200,"frames":2,"rows":5,"columns":1,"fps":12.0,)"
        R"("parameters":[130,180,15,170,140,128,200, 28,128,-30,256,0,0,256]})");
    const SpriteSet set(data);
    // Fatal, because both frames are indexed below.
    ASSERT_EQ(set.maskPositions.size(), 2u);
    // (130 - 128) / 100 = 0.02, where 128 is half of the original 256. The crop plays no part:
    // measured from its centre, 40 + 60 = 100, the result would be 0.30.
    EXPECT_FLOAT_EQ(set.maskPositions[0].x, 0.02f);
    EXPECT_FLOAT_EQ(set.maskPositions[0].y, 0.52f);
    // The third value of a frame is an angle and is taken over as it stands, without centring or
    // scaling.
    EXPECT_FLOAT_EQ(set.maskRotations[0].z, 15);
    EXPECT_FLOAT_EQ(set.gunPointPositions[0].x, 0.42f);
    EXPECT_FLOAT_EQ(set.gunPointPositions[0].y, 0.12f);
    EXPECT_FLOAT_EQ(set.headPositions[0].x, 0.0f);
    EXPECT_FLOAT_EQ(set.headPositions[0].y, 0.72f);
    // Values below the centre turn negative: (28 - 128) / 100 = -1. The frame's edges, 0 and 256,
    // give -1.28 and 1.28.
    EXPECT_FLOAT_EQ(set.maskPositions[1].x, -1.0f);
    EXPECT_FLOAT_EQ(set.maskRotations[1].z, -30);
    EXPECT_FLOAT_EQ(set.gunPointPositions[1].x, 1.28f);
    EXPECT_FLOAT_EQ(set.gunPointPositions[1].y, -1.28f);
    EXPECT_FLOAT_EQ(set.headPositions[1].x, -1.28f);
    EXPECT_FLOAT_EQ(set.headPositions[1].y, 1.28f);
}

TEST(SpriteGroupDocument, MalformedDocumentsAreRefusedWithTheirReason) {
    const std::string good = MadeDocument().GetJsonData().ToString();
    // Changes only the first occurrence, so an edit to a key that both sets have lands in Idle. A
    // search text that is not found fails the test, since the unchanged document would be
    // accepted.
    const auto with = [&good](const std::string& from, const std::string& to) {
        std::string text = good;
        const std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) text.replace(at, from.size(), to);
        return text;
    };
    struct Case {
        std::string text;
        const char* reason;
    };
    // Each edited case breaks one thing in an otherwise good document, so the reason can only come
    // from that edit. Dropping the first parameter leaves 27 values where 4 frames need 28. 1e999
    // is valid JSON but too large for a double. A width of 0.6 from x 0.5 ends at 1.1, past the
    // atlas edge.
    const Case cases[] = {
        {"{\"name\":", "not a JSON document"},
        {"[1,2]", "not an object"},
        {with("\"name\":\"Sprites_Test\",\"spriteGroup\"", "\"spriteGroup\""), "\"name\" is missing"},
        {with("\"spriteSets\"", "\"sets\""), "\"spriteGroup\" is missing"},
        {with("\"width\":", "\"wide\":"), "\"width\" is missing"},
        {with("\"frames\":4", "\"frames\":\"4\""), "\"frames\" is missing or not a number"},
        {with("\"frames\":4", "\"frames\":0"), "has no frames"},
        {with("\"rows\":5", "\"rows\":0"), "\"rows\""},
        {with("\"columns\":1", "\"columns\":3"), "take 1 lines"},
        {with("\"posX\":10", "\"posX\":-3"), "\"posX\" is not a size"},
        {with("\"fps\":10.0", "\"fps\":-1.0"), "\"fps\""},
        {with("\"parameters\":[0.25,", "\"parameters\":["), "not 7 for each of 4 frames"},
        {with("\"parameters\":[0.25,", "\"parameters\":[\"x\","), "not a finite number"},
        {with("\"parameters\":[0.25,", "\"parameters\":[1e999,"), "not a finite number"},
        {with("\"name\":\"Attack\"", "\"name\":\"Idle\""), "used twice"},
        {with(",0.5,0.0,0.5,0.3125]", "]"), "not 4 for each of 2 sprite sets"},
        {with("0.5,0.3125]", "0.6,0.3125]"), "outside the atlas"},
        {with("\"packedRects\":[0.0", "\"packedRects\":[-0.5"), "outside the atlas"},
    };
    for (const Case& c : cases) {
        SpriteGroupTextureData out;
        // A marker that shows whether a refused read wrote anything into the caller's document.
        out.name = "untouched";
        std::string error;
        EXPECT_FALSE(ReadTextureData(c.text, out, error)) << c.reason;
        EXPECT_NE(error.find(c.reason), std::string::npos) << "error \"" << error << "\", want " << c.reason;
        EXPECT_EQ(out.name, "untouched");
        EXPECT_TRUE(out.spriteGroup.spriteSets.empty());
    }
}

// ---- Cutting and laying out
// ---------------------------------------------------------------------------------

TEST(SpriteSetPack, CropHoldsEveryVisiblePixelAndTheSheetHoldsEveryCell) {
    // Ten frames whose visible pixels reach from x 40 to 160 and y 10 to 210, both ends included.
    std::vector<TexturePtr> frames;
    for (int f = 0; f < 10; ++f)
        frames.push_back(Frame(256, 256, 40 + f, 10, 160, 210 - f));
    // Frame 3's rectangle starts at x 43, so this pixel stands alone at the corner of the common
    // crop. Frame 0 already reaches that far, so the crop does not grow.
    frames[3]->SetPixel32(40, 10, kRed);
    SpriteSet set("Idle", frames, 5, 12, Parameters(10));
    std::string error;
    ASSERT_TRUE(set.Pack(&error)) << error;
    EXPECT_EQ(set.originalWidth, 256);
    EXPECT_EQ(set.originalHeight, 256);
    EXPECT_EQ(set.posX, 40);
    EXPECT_EQ(set.posY, 10);
    // The last visible column and line belong to the crop.
    EXPECT_EQ(set.width, 121);
    // Both ends count: 210 - 10 + 1 = 201, and likewise 160 - 40 + 1 = 121 for the width.
    EXPECT_EQ(set.height, 201);
    ASSERT_TRUE(set.packedTexture);
    // Each cell is the crop plus a margin of 5 on both sides. Five cells go in a line, and ten
    // frames make two lines: 655 by 422.
    EXPECT_EQ(set.packedTexture->width(), 5 * (121 + 10));
    EXPECT_EQ(set.packedTexture->height(), 2 * (201 + 10));
}

TEST(SpriteSetPack, CellsRunLeftToRightFromTheTopWithATransparentMargin) {
    // Twelve 8x8 frames, each with one opaque pixel at its frame index's place, and a frame-wide
    // anchor pixel pair at (1, 1) and (5, 6) so that every frame crops to the same 5x6 rectangle.
    std::vector<TexturePtr> frames;
    for (int f = 0; f < 12; ++f) {
        auto t = engine::Texture::Create(8, 8);
        t->SetPixel32(1, 1, kBlue);
        t->SetPixel32(5, 6, kBlue);
        // Twelve different places, all inside the anchors and never on them: frame 7 has its red
        // pixel at (3, 4). A frame put in the wrong cell is therefore noticed.
        t->SetPixel32(2 + f % 3, 2 + f / 3, kRed);
        frames.push_back(t);
    }
    SpriteSet set("Run", frames, 5, 12, Parameters(12));
    ASSERT_TRUE(set.Pack());
    EXPECT_EQ(set.columns, 3);
    ASSERT_EQ(set.width, 5);
    ASSERT_EQ(set.height, 6);
    // Cells of 15 by 16, so the sheet is 75 by 48.
    const int s = 5, cellW = 5 + 2 * s, cellH = 6 + 2 * s;
    const engine::Texture& sheet = *set.packedTexture;
    ASSERT_EQ(sheet.width(), 5 * cellW);
    ASSERT_EQ(sheet.height(), 3 * cellH);
    for (int f = 0; f < 12; ++f) {
        // Frame 7 is the third cell of the second line: x = 5 + 2 * 15 = 35 and y = 48 - 6 - 5 -
        // 16 = 21. Pixel y grows upwards, hence the subtraction for lines counted from the top.
        const int column = f % 5, line = f / 5;
        // The picture's lower-left corner in the sheet, lines counted from the top.
        const int x = s + column * cellW, y = sheet.height() - 6 - s - line * cellH;
        EXPECT_EQ(sheet.GetPixel32(x, y), kBlue) << "frame " << f;
        // The anchor at (5, 6) is the crop's upper-right corner, 4 right and 5 up from the
        // lower-left one.
        EXPECT_EQ(sheet.GetPixel32(x + 4, y + 5), kBlue) << "frame " << f;
        // The crop starts at (1, 1), so the frame's 2 + f % 3 becomes 1 + f % 3 in the picture.
        EXPECT_EQ(sheet.GetPixel32(x + 1 + f % 3, y + 1 + f / 3), kRed) << "frame " << f;
        // The margin around it is transparent.
        EXPECT_EQ(sheet.GetPixel32(x - 1, y), 0u) << "frame " << f;
        EXPECT_EQ(sheet.GetPixel32(x, y - 1), 0u) << "frame " << f;
        EXPECT_EQ(sheet.GetPixel32(x + 5, y + 5), 0u) << "frame " << f;
    }
    // The last line holds two frames; the rest of it stays empty.
    const int emptyX = s + 2 * cellW, emptyY = sheet.height() - 6 - s - 2 * cellH;
    // Twelve frames leave the third cell of the last line free. A picture there would show its
    // blue anchor at this very pixel.
    EXPECT_EQ(sheet.GetPixel32(emptyX, emptyY), 0u);
}

TEST(SpriteSetPack, AMissingFrameTakesNoCell) {
    std::vector<TexturePtr> frames = {Frame(8, 8, 1, 1, 2, 2, kRed), nullptr, Frame(8, 8, 1, 1, 2, 2, kBlue)};
    SpriteSet set("Run", frames, 5, 12, Parameters(3));
    ASSERT_TRUE(set.Pack());
    const engine::Texture& sheet = *set.packedTexture;
    // The 2x2 crop with its margins makes 12x12 cells, and this is the bottom pixel row of the
    // pictures in the top line.
    const int y = sheet.height() - 2 - 5;
    EXPECT_EQ(sheet.GetPixel32(5, y), kRed);
    EXPECT_EQ(sheet.GetPixel32(5 + 12, y), kBlue);  // the second cell holds the third frame
    EXPECT_EQ(sheet.GetPixel32(5 + 24, y), 0u);
}

TEST(SpriteSetPack, FramesThatCannotBeCutAreRefused) {
    struct Case {
        std::vector<TexturePtr> frames;
        const char* reason;
    };
    // Only the first frame is required; a gap further on is allowed, as the test above shows.
    // Every frame must share the first one's size, and the message counts frames from 0.
    const Case cases[] = {
        {{}, "no first frame"},
        {{nullptr, Frame(8, 8, 1, 1, 2, 2)}, "no first frame"},
        {{engine::Texture::Create(8, 8), engine::Texture::Create(8, 8)}, "no visible pixel"},
        {{Frame(8, 8, 1, 1, 2, 2), Frame(9, 8, 1, 1, 2, 2)}, "frame 1 is 9x8"},
    };
    for (const Case& c : cases) {
        SpriteGroup group("G");
        std::string error;
        // The parameter count matches the list length in each case, so the refusal comes from the
        // frames and not from the parameters.
        EXPECT_FALSE(group.AddSpriteSet("Idle", c.frames, 5, 12,
                                        Parameters(static_cast<int>(c.frames.size())), &error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        // A refused set must not stay behind in the group.
        EXPECT_TRUE(group.spriteSets.empty());
    }
    SpriteGroup group("G");
    std::string error;
    EXPECT_FALSE(group.AddSpriteSet("Idle", {Frame(8, 8, 1, 1, 2, 2)}, 5, 12, Parameters(2), &error));
    // Two frames' worth of parameters, 2 * 7 = 14, for a single frame that needs 7.
    EXPECT_NE(error.find("14 frame parameters for 1 frames"), std::string::npos) << error;
}
