#pragma once
// One font file opened at one pixel size (SDL2_ttf underneath): metrics and single-glyph rasters.
// The render module's Font builds its glyph atlas on top of this.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/platform/Image.hpp"

namespace engine {

struct GlyphMetrics {
    int minX = 0, maxX = 0, minY = 0, maxY = 0;  // extents relative to the pen and the baseline (y up)
    int advance = 0;
};

class FontFace {
public:
    // Null (with a warning) when the file does not open as a font.
    static std::unique_ptr<FontFace> Open(const std::string& path, int pixelSize);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    int pixelSize() const { return pixelSize_; }
    int ascent() const;    // pixels above the baseline
    int descent() const;   // pixels below the baseline (negative)
    int height() const;    // ascent - descent
    int lineSkip() const;  // distance between baselines of consecutive lines
    bool HasGlyph(std::uint32_t codepoint) const;
    bool Metrics(std::uint32_t codepoint, GlyphMetrics& out) const;
    int Kerning(std::uint32_t previous, std::uint32_t codepoint) const;
    // The glyph drawn white with its coverage in alpha, `height()` rows tall, its left column at
    // pen x + min(0, minX) and its top row at the line's top (the baseline `ascent()` rows down).
    bool Render(std::uint32_t codepoint, Image& out) const;

private:
    FontFace() = default;
    void* font_ = nullptr;
    int pixelSize_ = 0;
};

}  // namespace engine
