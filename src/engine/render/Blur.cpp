/*
 * Blurs pixels in place by averaging along every row and then every column, with a sliding sum so
 * that the cost per pixel does not grow with the radius. The Image overload does the work through
 * BlurLine; the Texture overload runs it on a copy of the pixels and then puts the result back.
 */
#include "engine/render/Blur.hpp"

#include <algorithm>
#include <vector>

#include "engine/render/Texture.hpp"

namespace engine {
namespace {

// One running-sum pass over `count` pixels spaced `stride` apart, starting at `first`.
void BlurLine(std::uint32_t* px, std::size_t first, std::size_t stride, int count, int radius,
              std::vector<std::uint32_t>& line) {
    // The line is copied first because the output overwrites px while later sums still need the
    // original values.
    line.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        line[static_cast<std::size_t>(i)] = px[first + static_cast<std::size_t>(i) * stride];
    const int window = 2 * radius + 1;
    auto at = [&](int i) { return line[static_cast<std::size_t>(std::clamp(i, 0, count - 1))]; };
    std::uint32_t sum[4] = {0, 0, 0, 0};
    // The first sum is centred on pixel 0, and clamping repeats the edge: with radius 2 it takes
    // pixel 0 three times, then pixels 1 and 2.
    for (int i = -radius; i <= radius; ++i) {
        const std::uint32_t p = at(i);
        for (int c = 0; c < 4; ++c)
            sum[c] += (p >> (24 - 8 * c)) & 255u;
    }
    for (int i = 0; i < count; ++i) {
        std::uint32_t out = 0;
        // Adding half the window rounds to nearest: with radius 1, a sum of 5 gives (5 + 1) / 3 =
        // 2.
        for (int c = 0; c < 4; ++c)
            out |= ((sum[c] + window / 2) / window) << (24 - 8 * c);
        px[first + static_cast<std::size_t>(i) * stride] = out;
        const std::uint32_t leaving = at(i - radius), entering = at(i + radius + 1);
        // The difference may wrap below zero as unsigned, but the modular addition still leaves
        // the right sum.
        for (int c = 0; c < 4; ++c)
            sum[c] += ((entering >> (24 - 8 * c)) & 255u) - ((leaving >> (24 - 8 * c)) & 255u);
    }
}

}  // namespace

void BoxBlur(Image& image, int radius, int passes) {
    if (radius <= 0 || passes <= 0 || image.empty()) return;
    std::vector<std::uint32_t> line;
    const auto w = static_cast<std::size_t>(image.width);
    for (int p = 0; p < passes; ++p) {
        for (int y = 0; y < image.height; ++y)
            BlurLine(image.pixels.data(), static_cast<std::size_t>(y) * w, 1, image.width, radius, line);
        for (int x = 0; x < image.width; ++x)
            BlurLine(image.pixels.data(), static_cast<std::size_t>(x), w, image.height, radius, line);
    }
}

void BoxBlur(Texture& texture, int radius, int passes) {
    if (texture.isRenderTarget()) return;
    Image img = texture.ToImage();
    BoxBlur(img, radius, passes);
    texture.mutablePixels() = std::move(img.pixels);
    texture.Apply();
}

}  // namespace engine
