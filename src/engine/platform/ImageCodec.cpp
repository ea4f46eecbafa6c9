/*
 * Converts between encoded image bytes and Image's packed pixels. Both decoding routes, from
 * memory and from a file, end in FromSurface, which brings whatever surface SDL2_image returns to
 * one 32-bit layout. Encoding wraps the caller's pixels in a surface and has SDL2_image write the
 * PNG through a custom SDL_RWops into a byte vector; SavePng encodes that way first and then
 * writes the bytes to disk.
 */
#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "engine/core/Log.hpp"
#include "engine/platform/Image.hpp"

namespace engine {
namespace {

// The static's initialiser runs once, on the first call. A codec that fails to initialise is only
// warned about, and later calls do not try again.
void EnsureInit() {
    static const bool done = [] {
        const int want = IMG_INIT_PNG | IMG_INIT_JPG;
        if ((IMG_Init(want) & want) != want)
            Debug::LogWarning(std::string("image codecs: ") + IMG_GetError());
        return true;
    }();
    (void)done;
}

// An SDL stream that appends to a byte vector.
struct VectorStream {
    // Borrowed: the vector and this struct must outlive the SDL_RWops that points at them.
    std::vector<std::uint8_t>* out;
    Sint64 pos = 0;
};

Sint64 VsSize(SDL_RWops* rw) {
    return static_cast<Sint64>(static_cast<VectorStream*>(rw->hidden.unknown.data1)->out->size());
}
// A target before the start fails and leaves the position alone. One past the end is accepted; the
// next VsWrite fills the gap with zeros.
Sint64 VsSeek(SDL_RWops* rw, Sint64 offset, int whence) {
    auto* s = static_cast<VectorStream*>(rw->hidden.unknown.data1);
    Sint64 base = whence == RW_SEEK_SET   ? 0
                  : whence == RW_SEEK_CUR ? s->pos
                                          : static_cast<Sint64>(s->out->size());
    if (base + offset < 0) return -1;
    s->pos = base + offset;
    return s->pos;
}
size_t VsRead(SDL_RWops*, void*, size_t, size_t) {
    return 0;
}
// Overwrites at the position and grows the vector only when the write passes its end: with 10
// bytes held, position 8 and 4 bytes to write, it resizes to 12.
size_t VsWrite(SDL_RWops* rw, const void* data, size_t size, size_t count) {
    auto* s = static_cast<VectorStream*>(rw->hidden.unknown.data1);
    const size_t n = size * count;
    const size_t end = static_cast<size_t>(s->pos) + n;
    if (s->out->size() < end) s->out->resize(end);
    std::memcpy(s->out->data() + s->pos, data, n);
    s->pos = static_cast<Sint64>(end);
    return count;
}
// Frees only the SDL_RWops; the VectorStream lives on EncodePng's stack.
int VsClose(SDL_RWops* rw) {
    SDL_FreeRW(rw);
    return 0;
}

// Takes ownership of `loaded` and frees it even when the conversion fails.
bool FromSurface(SDL_Surface* loaded, Image& out) {
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA8888, 0);
    SDL_FreeSurface(loaded);
    if (!s) return false;
    out.width = s->w;
    out.height = s->h;
    out.pixels.resize(static_cast<std::size_t>(s->w) * s->h);
    SDL_LockSurface(s);
    // Copied row by row because a surface's pitch may be larger than width * 4. RGBA8888 is a
    // packed format, so each 32-bit value reads 0xRRGGBBAA whatever the byte order.
    for (int y = 0; y < s->h; ++y)
        std::memcpy(out.pixels.data() + static_cast<std::size_t>(y) * s->w,
                    static_cast<const std::uint8_t*>(s->pixels) + static_cast<std::size_t>(y) * s->pitch,
                    static_cast<std::size_t>(s->w) * 4);
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    return true;
}

}  // namespace

std::uint32_t PackRGBA8(Color c) {
    return c.ToRGBA8();
}
Color UnpackRGBA8(std::uint32_t p) {
    return Color::FromRGBA8(static_cast<int>(p >> 24), static_cast<int>((p >> 16) & 255),
                            static_cast<int>((p >> 8) & 255), static_cast<int>(p & 255));
}

Color Image::GetPixel(int x, int y) const {
    return UnpackRGBA8(Pixel(x, y));
}
Color Image::GetPixelAtScreenPoint(Vector2 p) const {
    // Flips y: in an image 100 high, p.y = 0.5 gives row 99 and p.y = 99.5 gives row 0.
    return GetPixel(Mathf::FloorToInt(p.x), height - 1 - Mathf::FloorToInt(p.y));
}
void Image::SetPixel(int x, int y, Color c) {
    if (Contains(x, y)) pixels[static_cast<std::size_t>(y) * width + x] = c.ToRGBA8();
}

bool ImageCodec::Decode(const std::vector<std::uint8_t>& bytes, Image& out) {
    EnsureInit();
    out = Image{};
    if (bytes.empty()) return false;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return false;
    // The 1 makes SDL2_image close `rw`, on failure too.
    SDL_Surface* s = IMG_Load_RW(rw, 1);
    if (!s) {
        Debug::LogWarning(std::string("image decode: ") + IMG_GetError());
        return false;
    }
    return FromSurface(s, out);
}

bool ImageCodec::Load(const std::string& path, Image& out) {
    EnsureInit();
    out = Image{};
    SDL_Surface* s = IMG_Load(path.c_str());
    if (!s) {
        Debug::LogWarning("image '" + path + "': " + IMG_GetError());
        return false;
    }
    return FromSurface(s, out);
}

bool ImageCodec::EncodePng(const Image& image, std::vector<std::uint8_t>& out) {
    EnsureInit();
    out.clear();
    // The fields are public, so the pixel count may not match the size; SDL would then read past
    // the vector.
    if (image.empty() || image.pixels.size() != static_cast<std::size_t>(image.width) * image.height)
        return false;
    // The surface borrows the image's pixels without copying them, so it must be freed before they
    // go.
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(image.pixels.data()), image.width,
                                           image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA8888);
    if (!s) return false;
    VectorStream stream{&out};
    SDL_RWops* rw = SDL_AllocRW();
    rw->size = VsSize;
    rw->seek = VsSeek;
    rw->read = VsRead;
    rw->write = VsWrite;
    rw->close = VsClose;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &stream;
    // The 1 closes `rw` through VsClose; the surface still has to be freed here.
    const int rc = IMG_SavePNG_RW(s, rw, 1);
    SDL_FreeSurface(s);
    if (rc != 0) {
        Debug::LogWarning(std::string("PNG encode: ") + IMG_GetError());
        out.clear();
        return false;
    }
    return true;
}

bool ImageCodec::SavePng(const Image& image, const std::string& path) {
    std::vector<std::uint8_t> bytes;
    // Encoding comes before opening, so a failed encode does not truncate an existing file.
    if (!EncodePng(image, bytes)) return false;
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "wb");
    if (!rw) {
        Debug::LogWarning("cannot write '" + path + "': " + SDL_GetError());
        return false;
    }
    const bool ok = SDL_RWwrite(rw, bytes.data(), 1, bytes.size()) == bytes.size();
    SDL_RWclose(rw);
    if (!ok) Debug::LogWarning("writing '" + path + "' failed");
    return ok;
}

}  // namespace engine
