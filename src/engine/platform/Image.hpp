#pragma once
// A plain pixel buffer in file order, and the image codecs (SDL2_image underneath).
//
// Pixels are 32-bit values 0xRRGGBBAA (as Color::ToRGBA8 makes them), row-major with the TOP row
// first, as image files store them: GetPixel(x, 0) is on the top row. Textures, which put y = 0 at
// the bottom, convert on the way in and out.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.hpp"

namespace engine {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    Image() = default;
    Image(int w, int h, std::uint32_t fill = 0)
        : width(w), height(h), pixels(static_cast<std::size_t>(w) * h, fill) {}
    bool empty() const { return width <= 0 || height <= 0; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }

    // y = 0 is the top row. Out-of-range reads answer 0 (transparent black).
    std::uint32_t Pixel(int x, int y) const {
        return Contains(x, y) ? pixels[static_cast<std::size_t>(y) * width + x] : 0u;
    }
    Color GetPixel(int x, int y) const;
    // The pixel under a screen point (bottom-left origin, y up, as Input and cameras use).
    Color GetPixelAtScreenPoint(Vector2 screenPoint) const;
    void SetPixel(int x, int y, Color c);
};

std::uint32_t PackRGBA8(Color c);
Color UnpackRGBA8(std::uint32_t rgba);

class ImageCodec {
public:
    // Decodes PNG or JPEG bytes. False (and an empty image) when the bytes are not an image.
    static bool Decode(const std::vector<std::uint8_t>& bytes, Image& out);
    static bool Load(const std::string& path, Image& out);
    // Encodes as PNG with its alpha channel.
    static bool EncodePng(const Image& image, std::vector<std::uint8_t>& out);
    static bool SavePng(const Image& image, const std::string& path);
};

}  // namespace engine
