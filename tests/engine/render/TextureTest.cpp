/*
 * Checks pixel access, PNG coding, block copies and blurring on small pictures whose results can
 * be worked out by hand. Textures count rows from the bottom while images and files start at the
 * top, so several checks read a pixel through one convention after writing it through the other.
 */
#include "engine/render/Texture.hpp"

#include <gtest/gtest.h>

#include "engine/core/Log.hpp"
#include "engine/render/Blur.hpp"

namespace engine {
namespace {

// The default tolerance is one and a half steps of an 8-bit channel: a value off by 1/255 passes,
// one off by 2/255 does not.
bool Near(Color a, Color b, float tol = 1.5f / 255.0f) {
    return std::fabs(a.r - b.r) <= tol && std::fabs(a.g - b.g) <= tol && std::fabs(a.b - b.b) <= tol &&
           std::fabs(a.a - b.a) <= tol;
}

TEST(Texture, RowsCountFromTheBottomAndFilesStoreTheTopFirst) {
    // File order: top row red, bottom row blue.
    const std::uint32_t px[] = {0xFF0000FFu, 0xFF0000FFu, 0x0000FFFFu, 0x0000FF80u};
    // Colours are packed as 0xRRGGBBAA. The last entry is column 1 of the bottom row, so it is
    // read back at (1, 0) with alpha 0x80 = 128.
    auto t = Texture::FromPixels(2, 2, px);
    EXPECT_EQ(t->GetPixel(0, 1), Color::red());
    EXPECT_EQ(t->GetPixel(0, 0), Color::blue());
    EXPECT_TRUE(Near(t->GetPixel(1, 0), Color(0, 0, 1, 128 / 255.0f)));
    EXPECT_EQ(t->GetPixel(5, -3), t->GetPixel(1, 0));  // clamped to the edge
    t->SetPixel(1, 1, Color::green());
    EXPECT_EQ(t->ToImage().Pixel(1, 0), 0x00FF00FFu);  // image row 0 is the top
}

TEST(Texture, PngEncodeThenDecodeKeepsEveryPixel) {
    auto t = Texture::Create(7, 5);
    // The alpha x * 36 + y * 7 differs in every pixel and peaks at 244, so it stays inside its
    // byte. At (0, 0) it is 0 over a non-zero colour, so colour lost under clear pixels would
    // show.
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
            t->SetPixel32(x, y,
                          0x10203000u | static_cast<std::uint32_t>(x * 36 + y * 7) |
                              (static_cast<std::uint32_t>(x * 30) << 24));
    const auto png = t->EncodeToPNG();
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(png[1], 'P');
    auto back = Texture::Decode(png);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->width(), 7);
    ASSERT_EQ(back->height(), 5);
    EXPECT_EQ(back->pixels(), t->pixels());

    Debug::SetConsoleEnabled(false);
    EXPECT_EQ(Texture::Decode({1, 2, 3, 4}), nullptr);
    EXPECT_EQ(Texture::LoadFromFile("/nonexistent.png"), nullptr);
    EXPECT_FALSE(t->LoadImage({}));
    Debug::SetConsoleEnabled(true);
    EXPECT_TRUE(t->LoadImage(png));
}

TEST(Texture, BlocksCopiesAndFill) {
    auto a = Texture::Create(4, 4);
    a->Fill(Color::red());
    auto b = Texture::Create(3, 3);
    b->Fill(Color::blue());
    // The 2x2 part that exists lands on (1, 1) to (2, 2) of the target; the rest of the target
    // stays blue.
    b->CopyPixels(*a, RectInt(2, 2, 4, 4), 1, 1);  // only a 2x2 part of the source exists
    EXPECT_EQ(b->GetPixel(0, 0), Color::blue());
    EXPECT_EQ(b->GetPixel(1, 1), Color::red());
    EXPECT_EQ(b->GetPixel(2, 2), Color::red());
    EXPECT_EQ(b->GetPixel(0, 2), Color::blue());
    b->SetPixels(0, 0, 2, 1, {Color::green(), Color::white()});
    const auto block = b->GetPixels(0, 0, 2, 1);
    EXPECT_EQ(block, (std::vector<Color>{Color::green(), Color::white()}));
}

TEST(BoxBlur, SpreadsEvenlyAndKeepsFlatAreas) {
    Image img(9, 9, 0x000000FFu);
    img.pixels[4 * 9 + 4] = 0xFFFFFFFFu;
    BoxBlur(img, 1);
    // The white pixel becomes a 3x3 square of 255/9.
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x) {
            const bool inside = std::abs(x - 4) <= 1 && std::abs(y - 4) <= 1;
            // The top byte is red: 255 / 9 = 28.3, stored as 28.
            EXPECT_EQ(img.Pixel(x, y) >> 24, inside ? 28u : 0u) << x << "," << y;
            EXPECT_EQ(img.Pixel(x, y) & 255u, 255u);
        }
    auto flat = Texture::Create(5, 5);
    flat->Fill(Color::FromRGBA8(10, 200, 30, 255));
    BoxBlur(*flat, 2, 3);
    // A corner keeps its colour only if samples beyond the edge do not darken it.
    EXPECT_EQ(flat->GetPixel(0, 0), Color::FromRGBA8(10, 200, 30, 255));
    EXPECT_EQ(flat->GetPixel(4, 2), Color::FromRGBA8(10, 200, 30, 255));
}

}  // namespace
}  // namespace engine
