/*
 * Turns UTF-8 text into textured quads, rasterising glyphs on demand into one shared atlas
 * texture. GetGlyph is the centre: it answers from the cache or renders the glyph, finds room with
 * Place and calls Grow until it fits. Measuring and drawing both go through it, so either can
 * change the atlas. GlyphQuads therefore fetches all glyphs before it reads the atlas size, and
 * DrawText sends the resulting quads to Graphics.
 */
#include "engine/render/Font.hpp"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/Log.hpp"
#include "engine/core/Text.hpp"
#include "engine/platform/FontFace.hpp"
#include "engine/storage/Files.hpp"

namespace engine {
namespace {
// Empty pixels kept between glyphs, so that bilinear sampling at a glyph's edge does not pick up
// its neighbour.
constexpr int kPadding = 1;
constexpr int kMaxAtlas = 4096;
}  // namespace

std::shared_ptr<Font> Font::Load(const std::string& path, int pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, 512);
    auto face = FontFace::Open(path, pixelSize);
    if (!face) return nullptr;
    std::shared_ptr<Font> f(new Font());
    f->pixelSize_ = pixelSize;
    // Room for a few hundred glyphs of this size.
    const double h = face->height();
    // Allows for 300 glyphs of h by 0.7h pixels: a height of 20 gives a side of about 290, which
    // the doubling below rounds up to 512.
    const double side = std::sqrt(300.0 * 0.7 * h * h);
    int size = 256;
    while (size < side && size < kMaxAtlas)
        size *= 2;
    f->face_ = std::move(face);
    f->atlas_ = Texture::Create(size, size);
    f->atlas_->name = "font atlas " + path;
    f->atlas_->SetFilterMode(FilterMode::Bilinear);
    return f;
}

std::shared_ptr<Font> Font::Default(int pixelSize, bool bold) {
    static std::map<std::pair<int, bool>, std::shared_ptr<Font>> cache;
    auto key = std::make_pair(pixelSize, bold);
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    const std::string file = bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
    std::shared_ptr<Font> font;
    const std::string shipped = Files::Combine(Files::Combine(Files::StreamingAssetsPath(), "fonts"), file);
    if (Files::Exists(shipped)) font = Load(shipped, pixelSize);
    if (!font) font = Load("/usr/share/fonts/truetype/dejavu/" + file, pixelSize);
    if (!font) {
        Debug::LogError("no default font " + file);
        return nullptr;
    }
    // Only successes are cached, so a font that failed to load is tried again at the next call.
    cache[key] = font;
    return font;
}

Font::~Font() = default;

float Font::LineHeight() const {
    return static_cast<float>(face_->lineSkip());
}
float Font::Ascent() const {
    return static_cast<float>(face_->ascent());
}
float Font::Descent() const {
    return static_cast<float>(face_->descent());
}

const Font::Glyph* Font::FindGlyph(std::uint32_t cp) const {
    auto it = glyphs_.find(cp);
    return it == glyphs_.end() ? nullptr : &it->second;
}

// Packs glyphs left to right on shelves as tall as their tallest glyph. In a 256 wide atlas with
// shelfX_ at 250, a glyph 10 wide needs 261 and opens a new shelf below. On failure x and y stay
// unset, but the cursor may already have moved to the new shelf, where a retry after Grow
// continues.
bool Font::Place(int w, int h, int& x, int& y) {
    const int aw = atlas_->width(), ah = atlas_->height();
    if (shelfX_ + w + kPadding > aw) {
        shelfX_ = kPadding;
        shelfY_ += shelfH_ + kPadding;
        shelfH_ = 0;
    }
    if (shelfY_ + h + kPadding > ah || w + 2 * kPadding > aw) return false;
    x = shelfX_;
    y = shelfY_;
    shelfX_ += w + kPadding;
    shelfH_ = std::max(shelfH_, h);
    return true;
}

void Font::Grow() {
    const int old = atlas_->width();
    if (old >= kMaxAtlas) {
        // Full at the largest size: start over with an empty atlas of the same size.
        Graphics::Flush();
        Debug::LogWarning("font atlas full; glyph cache cleared");
        // The packing cursor restarts below, so cached positions would point at texels that new
        // glyphs overwrite.
        glyphs_.clear();
        atlas_->Fill(Color::clear());
        atlas_->Apply();
        shelfX_ = shelfY_ = kPadding;
        shelfH_ = 0;
        ++atlasVersion_;
        return;
    }
    // Queued quads refer to the old texture and its size, so they must be drawn before it is
    // replaced.
    Graphics::Flush();
    auto bigger = Texture::Create(old * 2, old * 2);
    bigger->name = atlas_->name;
    bigger->SetFilterMode(atlas_->filterMode());
    // Keep the glyphs where they are (top-left origin), in the top-left quarter.
    auto& dst = bigger->mutablePixels();
    const auto& src = atlas_->pixels();
    for (int y = 0; y < old; ++y)
        std::copy(src.begin() + static_cast<std::ptrdiff_t>(y) * old,
                  src.begin() + static_cast<std::ptrdiff_t>(y + 1) * old,
                  dst.begin() + static_cast<std::ptrdiff_t>(y) * old * 2);
    atlas_ = std::move(bigger);
    // Texel positions are kept but UVs are not: x = 128 was u = 0.5 in a 256 wide atlas and is
    // 0.25 in a 512 wide one.
    ++atlasVersion_;
}

const Font::Glyph& Font::GetGlyph(std::uint32_t cp) {
    if (auto it = glyphs_.find(cp); it != glyphs_.end()) return it->second;
    Glyph g;
    GlyphMetrics m;
    // A missing character borrows the U+FFFD glyph and is cached under its own code point.
    // Excluding U+FFFD itself stops the recursion when the font lacks that too.
    if (!face_->HasGlyph(cp) && cp != 0xFFFD && face_->HasGlyph(0xFFFD)) {
        g = GetGlyph(0xFFFD);
        return glyphs_[cp] = g;
    }
    if (face_->Metrics(cp, m)) {
        g.advance = m.advance;
        // Only a negative left bearing moves the quad: minX = -2 gives -2, minX = 3 gives 0.
        g.offsetX = std::min(0, m.minX);
        Image img;
        // A glyph with no width or no image stays invisible but keeps its advance, so it still
        // moves the pen.
        if (m.maxX > m.minX && face_->Render(cp, img) && !img.empty()) {
            int x = 0, y = 0;
            // From 256, four doublings reach 4096 and a fifth Grow clears the atlas, so eight
            // attempts are enough for any glyph that can fit.
            int attempts = 0;
            while (!Place(img.width, img.height, x, y)) {
                if (++attempts > 8) return glyphs_[cp] = g;  // larger than the largest atlas
                Grow();
            }
            auto& px = atlas_->mutablePixels();
            const int aw = atlas_->width();
            for (int j = 0; j < img.height; ++j)
                for (int i = 0; i < img.width; ++i)
                    px[static_cast<std::size_t>(y + j) * aw + x + i] =
                        img.pixels[static_cast<std::size_t>(j) * img.width + i];
            // This also covers the pixels Grow copied into a doubled atlas, since that path makes
            // no Apply of its own.
            atlas_->Apply();
            g.x = x;
            g.y = y;
            g.w = img.width;
            g.h = img.height;
            g.visible = true;
        }
    }
    return glyphs_[cp] = g;
}

float Font::MeasureLine(std::string_view text) const {
    // Advances come from GetGlyph, which may rasterise, so even measuring can grow the atlas and
    // change atlasVersion().
    auto* self = const_cast<Font*>(this);
    float width = 0;
    std::uint32_t prev = 0;
    for (std::size_t i = 0; i < text.size();) {
        const std::uint32_t cp = engine::NextCodepoint(text, i);
        if (cp == '\n') break;
        if (prev) width += static_cast<float>(face_->Kerning(prev, cp));
        width += static_cast<float>(self->GetGlyph(cp).advance);
        prev = cp;
    }
    return width;
}

// Empty text measures one line high and zero wide, and a trailing newline adds a line: "a\n"
// counts as two.
Vector2 Font::MeasureText(std::string_view text) const {
    float widest = 0;
    int lines = 1;
    std::size_t start = 0;
    for (;;) {
        const std::size_t nl = text.find('\n', start);
        widest = std::max(
            widest, MeasureLine(text.substr(start, nl == std::string_view::npos ? text.npos : nl - start)));
        if (nl == std::string_view::npos) break;
        start = nl + 1;
        ++lines;
    }
    return {widest, static_cast<float>(lines) * LineHeight()};
}

void Font::GlyphQuads(std::string_view text, Vector2 origin, Color color, std::vector<Vertex>& vertices,
                      std::vector<int>& indices, float scale) {
    // Rasterise every glyph first, so the atlas size is settled before any UV is computed.
    for (std::size_t i = 0; i < text.size();)
        GetGlyph(engine::NextCodepoint(text, i));
    const float aw = static_cast<float>(atlas_->width()), ah = static_cast<float>(atlas_->height());
    float penX = origin.x, lineTop = origin.y;
    std::uint32_t prev = 0;
    for (std::size_t i = 0; i < text.size();) {
        const std::uint32_t cp = engine::NextCodepoint(text, i);
        if (cp == '\n') {
            penX = origin.x;
            lineTop += LineHeight() * scale;
            prev = 0;
            continue;
        }
        if (prev) penX += static_cast<float>(face_->Kerning(prev, cp)) * scale;
        prev = cp;
        // The cache may have been cleared while a later glyph was rasterised, so an entry is not
        // guaranteed here.
        const Glyph* g = FindGlyph(cp);
        if (!g) continue;
        if (g->visible) {
            const float x0 = penX + static_cast<float>(g->offsetX) * scale, y0 = lineTop;
            const float x1 = x0 + static_cast<float>(g->w) * scale,
                        y1 = y0 + static_cast<float>(g->h) * scale;
            // Atlas rows are stored top row first; engine v runs up from the bottom row.
            const float u0 = static_cast<float>(g->x) / aw, u1 = static_cast<float>(g->x + g->w) / aw;
            // In a 256 high atlas, a glyph at y = 64 with h = 32 gets vTop = 0.75 and vBottom =
            // 0.625.
            const float vTop = 1.0f - static_cast<float>(g->y) / ah,
                        vBottom = 1.0f - static_cast<float>(g->y + g->h) / ah;
            // Indices count from the start of the whole vector: with four vertices already there,
            // this quad uses 4, 5, 6, 4, 6, 7.
            const int base = static_cast<int>(vertices.size());
            vertices.push_back({{x0, y0}, color, {u0, vTop}});
            vertices.push_back({{x1, y0}, color, {u1, vTop}});
            vertices.push_back({{x1, y1}, color, {u1, vBottom}});
            vertices.push_back({{x0, y1}, color, {u0, vBottom}});
            for (int k : {0, 1, 2, 0, 2, 3})
                indices.push_back(base + k);
        }
        penX += static_cast<float>(g->advance) * scale;
    }
}

void Font::DrawText(std::string_view text, Vector2 origin, Color color, float scale) {
    static std::vector<Vertex> v;
    static std::vector<int> idx;
    v.clear();
    idx.clear();
    // This must run before texture() is read below, because it may replace the atlas.
    GlyphQuads(text, origin, color, v, idx, scale);
    if (!idx.empty())
        Graphics::DrawGeometry(texture(), v.data(), static_cast<int>(v.size()), idx.data(),
                               static_cast<int>(idx.size()));
}

}  // namespace engine
