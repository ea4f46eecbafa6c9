/*
 * Keeps pixels in CPU memory and copies them to the current render device on demand. Edits change
 * only the CPU copy; Apply() or LoadImage() marks it dirty, and the next DeviceHandle() call
 * creates the device texture if needed and uploads. The handle is stored with the serial of the
 * device that made it, and the two are compared before the handle is used, so a handle from an
 * earlier device is not passed to its successor.
 */
#include "engine/render/Texture.hpp"

#include <algorithm>

#include "engine/core/Log.hpp"

namespace engine {

// The delegated constructor raises each size to at least 1, so the allocation must use the
// members, not the arguments: 0 by 5 becomes 1 by 5 and gets five pixels.
Texture::Texture(int width, int height) : Texture(width, height, false) {
    pixels_.assign(static_cast<std::size_t>(width_) * height_, 0u);
}

Texture::Texture(int width, int height, bool renderTarget)
    : width_(std::max(1, width)), height_(std::max(1, height)), renderTarget_(renderTarget) {}

Texture::~Texture() {
    RenderDevice* d = RenderDevice::Current();
    if (handle_ && d && d->serial() == deviceSerial_) d->DestroyTexture(handle_);
}

std::shared_ptr<Texture> Texture::Create(int width, int height) {
    return std::make_shared<Texture>(width, height);
}

std::shared_ptr<Texture> Texture::FromPixels(int width, int height, const std::uint32_t* rgba) {
    auto t = std::make_shared<Texture>(width, height);
    // If the constructor had to raise a size, `rgba` holds fewer values than the texture has
    // pixels; the copy is skipped and the pixels stay zero.
    if (rgba && t->width_ == width && t->height_ == height)
        std::copy(rgba, rgba + t->pixels_.size(), t->pixels_.begin());
    return t;
}

std::shared_ptr<Texture> Texture::FromImage(const Image& image) {
    if (image.empty()) return Create(1, 1);
    return FromPixels(image.width, image.height, image.pixels.data());
}

std::shared_ptr<Texture> Texture::LoadFromFile(const std::string& path) {
    Image img;
    if (!ImageCodec::Load(path, img)) return nullptr;
    auto t = FromImage(img);
    t->name = path;
    return t;
}

std::shared_ptr<Texture> Texture::Decode(const std::vector<std::uint8_t>& bytes) {
    Image img;
    if (!ImageCodec::Decode(bytes, img)) return nullptr;
    return FromImage(img);
}

bool Texture::LoadImage(const std::vector<std::uint8_t>& bytes) {
    Image img;
    if (renderTarget_ || !ImageCodec::Decode(bytes, img)) return false;
    RenderDevice* d = RenderDevice::Current();
    // A device texture keeps the size it was created with, so a new size drops it and
    // DeviceHandle() makes another. At equal size the handle stays and the dirty flag alone brings
    // the new pixels over.
    if (handle_ && d && d->serial() == deviceSerial_ && (img.width != width_ || img.height != height_)) {
        d->DestroyTexture(handle_);
        handle_ = 0;
        deviceSerial_ = 0;
    }
    width_ = img.width;
    height_ = img.height;
    pixels_ = std::move(img.pixels);
    dirty_ = true;
    return true;
}

std::size_t Texture::Index(int x, int y) const {
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    // Flips y, since storage starts with the top row: in an 8 by 4 texture, (2, 0) gives (4 - 1 -
    // 0) * 8 + 2 = 26, in the last stored row.
    return static_cast<std::size_t>(height_ - 1 - y) * width_ + x;
}

std::uint32_t Texture::GetPixel32(int x, int y) const {
    return pixels_.empty() ? 0u : pixels_[Index(x, y)];
}
void Texture::SetPixel32(int x, int y, std::uint32_t rgba) {
    // Reads clamp to the edge, but writes outside are dropped; clamping them would pile a shape
    // that crosses the border onto the edge pixels.
    if (pixels_.empty() || x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[Index(x, y)] = rgba;
}
Color Texture::GetPixel(int x, int y) const {
    return UnpackRGBA8(GetPixel32(x, y));
}
void Texture::SetPixel(int x, int y, Color c) {
    SetPixel32(x, y, c.ToRGBA8());
}

std::vector<Color> Texture::GetPixels(int x, int y, int w, int h) const {
    std::vector<Color> out;
    out.reserve(static_cast<std::size_t>(std::max(0, w)) * std::max(0, h));
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i)
            out.push_back(GetPixel(x + i, y + j));
    return out;
}

void Texture::SetPixels(int x, int y, int w, int h, const std::vector<Color>& colors) {
    // The signs are tested first because a negative size cast to size_t would become huge. Surplus
    // colours are accepted and ignored.
    if (w <= 0 || h <= 0 || colors.size() < static_cast<std::size_t>(w) * h) {
        Debug::LogError("Texture::SetPixels: block and colour count disagree");
        return;
    }
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i)
            SetPixel(x + i, y + j, colors[static_cast<std::size_t>(j) * w + i]);
}

void Texture::CopyPixels(const Texture& src, RectInt r, int dstX, int dstY) {
    if (pixels_.empty() || src.pixels_.empty()) return;
    for (int j = 0; j < r.height; ++j) {
        const int sy = r.y + j, dy = dstY + j;
        if (sy < 0 || sy >= src.height_ || dy < 0 || dy >= height_) continue;
        for (int i = 0; i < r.width; ++i) {
            const int sx = r.x + i, dx = dstX + i;
            if (sx < 0 || sx >= src.width_ || dx < 0 || dx >= width_) continue;
            pixels_[Index(dx, dy)] = src.pixels_[src.Index(sx, sy)];
        }
    }
}

void Texture::Fill(Color c) {
    std::fill(pixels_.begin(), pixels_.end(), c.ToRGBA8());
}
void Texture::Apply() {
    dirty_ = true;
}

Image Texture::ToImage() const {
    Image img;
    img.width = width_;
    img.height = height_;
    img.pixels = pixels_;
    // Render targets hold no CPU pixels; zeros keep the image's pixel count in step with its width
    // and height.
    if (img.pixels.size() != static_cast<std::size_t>(width_) * height_)
        img.pixels.assign(static_cast<std::size_t>(width_) * height_, 0u);
    return img;
}

std::vector<std::uint8_t> Texture::EncodeToPNG() const {
    std::vector<std::uint8_t> out;
    ImageCodec::EncodePng(ToImage(), out);
    return out;
}

void Texture::SetFilterMode(FilterMode mode) {
    filter_ = mode;
    RenderDevice* d = RenderDevice::Current();
    if (handle_ && d && d->serial() == deviceSerial_) d->SetTextureFilter(handle_, mode);
}

bool Texture::NeedsUpload() const {
    RenderDevice* d = RenderDevice::Current();
    if (!d) return false;
    return handle_ == 0 || d->serial() != deviceSerial_ || (dirty_ && !renderTarget_);
}

DeviceTexture Texture::DeviceHandle() const {
    RenderDevice* d = RenderDevice::Current();
    if (!d) return 0;
    if (handle_ == 0 || d->serial() != deviceSerial_) {
        handle_ = d->CreateTexture(width_, height_, renderTarget_);
        deviceSerial_ = d->serial();
        // With no handle, the next call tries the creation again.
        if (handle_ == 0) return 0;
        d->SetTextureFilter(handle_, filter_);
        // A new device texture holds none of the pixels yet, so an upload is forced even if
        // Apply() was not called.
        dirty_ = true;
    }
    if (dirty_) {
        if (!renderTarget_) {
            d->UpdateTexture(handle_, pixels_.data());
            // Alpha is the lowest byte: 0xFFFFFF80 yields 0x80 and makes the whole texture
            // non-opaque. The scan runs only on upload, so isOpaque() describes the uploaded
            // pixels, not later edits.
            opaque_ = !pixels_.empty() && std::all_of(pixels_.begin(), pixels_.end(),
                                                      [](std::uint32_t p) { return (p & 0xFFu) == 0xFFu; });
        }
        dirty_ = false;
    }
    return handle_;
}

}  // namespace engine
