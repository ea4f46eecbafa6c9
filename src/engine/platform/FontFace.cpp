/*
 * Wraps one SDL_ttf font handle and turns its glyphs into the engine's Image format. Open is the
 * only way to get a FontFace and returns one only with a valid handle, so the other methods pass
 * font_ on without checking it. The destructor closes the handle.
 */
#include "engine/platform/FontFace.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstring>

#include "engine/core/Log.hpp"

namespace engine {
namespace {

bool EnsureInit() {
    // A static local, so initialisation is tried once per process; a failure is remembered and
    // makes every later Open return null.
    static const bool ok = [] {
        if (TTF_Init() != 0) {
            Debug::LogError(std::string("font library: ") + TTF_GetError());
            return false;
        }
        return true;
    }();
    return ok;
}

TTF_Font* F(void* p) {
    return static_cast<TTF_Font*>(p);
}

}  // namespace

std::unique_ptr<FontFace> FontFace::Open(const std::string& path, int pixelSize) {
    if (!EnsureInit()) return nullptr;
    TTF_Font* f = TTF_OpenFont(path.c_str(), pixelSize);
    if (!f) {
        Debug::LogWarning("font '" + path + "': " + TTF_GetError());
        return nullptr;
    }
    std::unique_ptr<FontFace> face(new FontFace());
    face->font_ = f;
    face->pixelSize_ = pixelSize;
    return face;
}

FontFace::~FontFace() {
    if (font_) TTF_CloseFont(F(font_));
}

int FontFace::ascent() const {
    return TTF_FontAscent(F(font_));
}
int FontFace::descent() const {
    return TTF_FontDescent(F(font_));
}
int FontFace::height() const {
    return TTF_FontHeight(F(font_));
}
int FontFace::lineSkip() const {
    return TTF_FontLineSkip(F(font_));
}
bool FontFace::HasGlyph(std::uint32_t cp) const {
    return TTF_GlyphIsProvided32(F(font_), cp) != 0;
}

bool FontFace::Metrics(std::uint32_t cp, GlyphMetrics& m) const {
    return TTF_GlyphMetrics32(F(font_), cp, &m.minX, &m.maxX, &m.minY, &m.maxY, &m.advance) == 0;
}

int FontFace::Kerning(std::uint32_t previous, std::uint32_t cp) const {
    return TTF_GetFontKerningSizeGlyphs32(F(font_), previous, cp);
}

bool FontFace::Render(std::uint32_t cp, Image& out) const {
    SDL_Surface* s = TTF_RenderGlyph32_Blended(F(font_), cp, SDL_Color{255, 255, 255, 255});
    if (!s) return false;
    // In RGBA8888 the alpha sits in the low byte of each 32-bit value, which the mask below relies
    // on. Until this conversion succeeds, out is left untouched.
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA8888, 0);
    SDL_FreeSurface(s);
    if (!c) return false;
    out = Image(c->w, c->h);
    SDL_LockSurface(c);
    for (int y = 0; y < c->h; ++y) {
        // Rows are stepped by pitch, in bytes, because SDL may pad them, while out is packed at w
        // pixels a row. A coverage of 0x80 is stored as 0xFFFFFF80.
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(c->pixels) +
                                                                 static_cast<std::size_t>(y) * c->pitch);
        for (int x = 0; x < c->w; ++x)
            out.pixels[static_cast<std::size_t>(y) * c->w + x] = 0xFFFFFF00u | (row[x] & 0xFFu);
    }
    SDL_UnlockSurface(c);
    SDL_FreeSurface(c);
    return true;
}

}  // namespace engine
