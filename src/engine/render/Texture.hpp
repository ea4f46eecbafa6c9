#pragma once
// A 2D texture: RGBA8 pixels kept on the CPU and uploaded to the render device when drawn.
//
// TEXTURE COORDINATES, for the whole engine: (0,0) is the BOTTOM-left corner of the image and (1,1)
// the top-right, v up. Coordinates outside 0..1 do not repeat the texture (the device clamps or
// rejects them): tile by drawing several quads. Pixel rows for GetPixel/SetPixel likewise: y = 0 is the
// bottom row. Image files and Image buffers store the top row first; the conversions are done here.
//
// SetPixel and friends change the CPU copy; Apply() sends the change to the device before the next
// draw (the first draw uploads whatever is there). The device copy is re-made automatically when
// the device changes. Render textures (RenderTexture) are drawn into by the device instead; their
// CPU copy is empty and read back explicitly.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/platform/Image.hpp"
#include "engine/platform/RenderDevice.hpp"
#include "engine/render/Vectors.hpp"

namespace engine {

class Texture {
public:
    // A texture of transparent black pixels.
    Texture(int width, int height);
    virtual ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    static std::shared_ptr<Texture> Create(int width, int height);
    // `rgba`: width*height values 0xRRGGBBAA, row-major, TOP row first (as image files).
    static std::shared_ptr<Texture> FromPixels(int width, int height, const std::uint32_t* rgba);
    static std::shared_ptr<Texture> FromImage(const Image& image);
    // PNG or JPEG; null (with a warning) when the file or bytes do not decode.
    static std::shared_ptr<Texture> LoadFromFile(const std::string& path);
    static std::shared_ptr<Texture> Decode(const std::vector<std::uint8_t>& pngOrJpegBytes);
    // Replaces size and pixels with the decoded image; false (texture unchanged) when not an image.
    bool LoadImage(const std::vector<std::uint8_t>& pngOrJpegBytes);

    int width() const { return width_; }
    int height() const { return height_; }
    std::string name;

    // Coordinates outside the texture are clamped to its edge.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);
    std::uint32_t GetPixel32(int x, int y) const;  // 0xRRGGBBAA
    void SetPixel32(int x, int y, std::uint32_t rgba);
    // A block of pixels, row-major from the bottom row up (x, y: its bottom-left corner).
    std::vector<Color> GetPixels(int x, int y, int blockWidth, int blockHeight) const;
    void SetPixels(int x, int y, int blockWidth, int blockHeight, const std::vector<Color>& colors);
    // Copies a rectangle of `source` (bottom-left coordinates) to (dstX, dstY); parts outside either
    // texture are skipped.
    void CopyPixels(const Texture& source, RectInt sourceRect, int dstX, int dstY);
    void Fill(Color color);
    // Marks the CPU pixels for upload before the next draw.
    void Apply();

    // The pixels as a file-order image (top row first).
    Image ToImage() const;
    std::vector<std::uint8_t> EncodeToPNG() const;
    // The CPU pixels, 0xRRGGBBAA, TOP row first. Call Apply() after changing them.
    const std::vector<std::uint32_t>& pixels() const { return pixels_; }
    std::vector<std::uint32_t>& mutablePixels() { return pixels_; }

    FilterMode filterMode() const { return filter_; }
    void SetFilterMode(FilterMode mode);

    bool isRenderTarget() const { return renderTarget_; }

    // ---- Used by the renderer ----
    // The texture on the current device, created or uploaded as needed (0 without a device).
    DeviceTexture DeviceHandle() const;
    // True when DeviceHandle() would upload first (new pixels or a new device).
    bool NeedsUpload() const;
    // True when every pixel was opaque at the last upload (never for render targets): such a
    // texture drawn with an opaque colour needs no blending.
    bool isOpaque() const { return opaque_; }

protected:
    // A texture without CPU pixels (render targets).
    Texture(int width, int height, bool renderTarget);
    int width_, height_;
    std::vector<std::uint32_t> pixels_;

private:
    std::size_t Index(int x, int y) const;
    FilterMode filter_ = FilterMode::Bilinear;
    bool renderTarget_ = false;
    mutable bool dirty_ = true;
    mutable bool opaque_ = false;
    mutable DeviceTexture handle_ = 0;
    mutable std::uint64_t deviceSerial_ = 0;
};

}  // namespace engine
