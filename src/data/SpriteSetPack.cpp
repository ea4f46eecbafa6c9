// Cutting a sprite set's captured frames and laying them out on its grid sheet.
#include <algorithm>
#include <climits>

#include "data/SpriteGroup.hpp"
#include "engine/render/Texture.hpp"

// One pair of bounds is widened across the frames together, so they share a single crop and keep
// their positions relative to each other on the sheet. The bounds start crossed, which lets the
// first visible pixel set all four. Null frames are skipped.
engine::RectInt SpriteSet::_CalculateContainingRect() const {
    int minX = INT_MAX, minY = INT_MAX, maxX = INT_MIN, maxY = INT_MIN;
    for (const std::shared_ptr<engine::Texture>& frame : textures) {
        if (!frame) continue;
        const int w = frame->width(), h = frame->height();
        const std::vector<std::uint32_t>& pixels = frame->pixels();  // top row first
        for (int row = 0; row < h; ++row) {
            // Pixel rows are stored top first but the result counts from the bottom: in a frame 10
            // lines high, row 0 gives y = 9 and row 9 gives y = 0.
            const int y = h - 1 - row;
            const std::uint32_t* line =
                pixels.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(w);
            for (int x = 0; x < w; ++x) {
                // The lowest byte of a pixel is its alpha.
                if ((line[x] & 0xFFu) == 0) continue;
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
        }
    }
    // The bounds are still crossed when nothing was visible; subtracting them below would overflow
    // an int.
    if (minX > maxX) return {0, 0, 0, 0};
    // Both extreme columns and lines hold visible pixels, so both belong to the rectangle.
    return {minX, minY, maxX - minX + 1, maxY - minY + 1};
}

// The checks come before the first assignment to a member, so a failure leaves the set as it was.
bool SpriteSet::Pack(std::string* error) {
    const auto fail = [&](std::string why) {
        if (error) *error = "sprite set \"" + name + "\": " + std::move(why);
        return false;
    };
    if (textures.empty() || !textures.front()) return fail("has no first frame");
    const int frameW = textures.front()->width(), frameH = textures.front()->height();
    for (std::size_t i = 0; i < textures.size(); ++i)
        if (textures[i] && (textures[i]->width() != frameW || textures[i]->height() != frameH))
            return fail("frame " + std::to_string(i) + " is " + std::to_string(textures[i]->width()) + "x" +
                        std::to_string(textures[i]->height()) + ", not the first frame's " +
                        std::to_string(frameW) + "x" + std::to_string(frameH));
    if (rows < 1) return fail("has fewer than 1 frame a line");
    const engine::RectInt crop = _CalculateContainingRect();
    if (crop.width <= 0 || crop.height <= 0) return fail("has no visible pixel in any frame");

    const int w = crop.width, h = crop.height, s = spacing;
    const int cellW = w + 2 * s, cellH = h + 2 * s;
    // With rows 4, columns 2, a 20x30 crop and spacing 5, a cell is 30x40 and the sheet 120x80.
    const int sheetW = rows * cellW, sheetH = columns * cellH;
    auto sheet = engine::Texture::Create(sheetW, sheetH);  // transparent black
    originalWidth = frameW;
    originalHeight = frameH;
    posX = crop.x;
    posY = crop.y;
    width = w;
    height = h;

    // y is a cut's lower edge, counted from the bottom. In the 120x80 example the first line sits
    // at 80 - 30 - 5 = 45 and the second at 5.
    int x = s, y = sheetH - h - s, onLine = 0;
    for (const std::shared_ptr<engine::Texture>& frame : textures) {
        if (onLine == rows) {
            x = s;
            y -= cellH;
            onLine = 0;
        }
        if (!frame) continue;  // a missing frame takes no cell
        sheet->CopyPixels(*frame, crop, x, y);
        x += cellW;
        ++onLine;
    }
    sheet->Apply();
    packedTexture = std::move(sheet);
    return true;
}
