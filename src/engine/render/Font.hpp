#pragma once
// A font at one pixel size, drawn from a glyph atlas: each glyph is rasterised once (SDL2_ttf) into
// the font's atlas texture when first used, then drawn as a textured quad tinted by the vertex
// colour.
//
// Text is UTF-8; '\n' starts a new line. Layout coordinates are pixels with the origin at the
// TOP-left of the first line and y down (Graphics' convention); each line is LineHeight() tall and
// its baseline lies Ascent() below the line's top.
//
// The atlas starts large enough for a few hundred glyphs. When it fills, it doubles: pending
// Graphics batches are flushed first, and atlasVersion() changes. Quads made by GlyphQuads stay
// valid until atlasVersion() changes; keep the version with cached quads and remake them when it
// differs.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/core/Text.hpp"
#include "engine/render/Graphics.hpp"
#include "engine/render/Texture.hpp"

namespace engine {

class FontFace;

class Font {
public:
    // Null (with a warning) when the file is not a font.
    static std::shared_ptr<Font> Load(const std::string& path, int pixelSize);
    // DejaVu Sans (or Sans Bold) at the size: from the assets folder "fonts/", else the system's
    // copy in /usr/share/fonts/truetype/dejavu/. Shared per (size, bold). Null when neither exists.
    static std::shared_ptr<Font> Default(int pixelSize, bool bold = false);
    ~Font();

    int pixelSize() const { return pixelSize_; }
    float LineHeight() const;
    float Ascent() const;
    float Descent() const;  // below the baseline, negative

    // Width of the widest line and height of all lines (lines * LineHeight()), unscaled.
    Vector2 MeasureText(std::string_view utf8) const;
    // Advance width of one line (stops at '\n').
    float MeasureLine(std::string_view utf8) const;

    // Appends one quad per visible glyph (four vertices, six indices into the whole `vertices`
    // vector, so several runs can share one pair of vectors) for the text with its first line's
    // top-left at `origin`, scaled by `scale`. Draw them with texture().
    void GlyphQuads(std::string_view utf8, Vector2 origin, Color color, std::vector<Vertex>& vertices,
                    std::vector<int>& indices, float scale = 1.0f);
    // Lays out and draws at once through Graphics.
    void DrawText(std::string_view utf8, Vector2 origin, Color color, float scale = 1.0f);

    const Texture* texture() const { return atlas_.get(); }
    std::shared_ptr<Texture> sharedTexture() const { return atlas_; }
    std::uint32_t atlasVersion() const { return atlasVersion_; }

    // Decodes one code point from `text` at `i`, advancing `i`; malformed bytes give U+FFFD (as
    // engine::NextCodepoint, which it calls).
    static std::uint32_t NextCodepoint(std::string_view text, std::size_t& i) {
        return engine::NextCodepoint(text, i);
    }

private:
    struct Glyph {
        int x = 0, y = 0, w = 0, h = 0;  // atlas pixels (top-left origin)
        int offsetX = 0;                 // drawn at pen x + offsetX, line top
        int advance = 0;
        bool visible = false;
    };
    Font() = default;
    const Glyph& GetGlyph(std::uint32_t cp);
    const Glyph* FindGlyph(std::uint32_t cp) const;
    bool Place(int w, int h, int& x, int& y);
    void Grow();

    std::unique_ptr<FontFace> face_;
    int pixelSize_ = 0;
    std::shared_ptr<Texture> atlas_;
    std::uint32_t atlasVersion_ = 1;
    std::unordered_map<std::uint32_t, Glyph> glyphs_;
    int shelfX_ = 1, shelfY_ = 1, shelfH_ = 0;  // shelf packing cursor
};

}  // namespace engine
