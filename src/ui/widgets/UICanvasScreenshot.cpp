/*
 * Renders a canvas off screen, reads the pixels back and averages them down by a whole factor.
 * Both public methods test the canvas reference and then share CaptureImage, which draws at full
 * size and passes the pixels to Shrink; they part only at the end, where one makes a texture and
 * the other a PNG file. The global render target is changed on the way and put back before the
 * read-back.
 */
#include "ui/widgets/UICanvasScreenshot.hpp"

#include <algorithm>
#include <cstdint>

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/platform/Image.hpp"
#include "engine/render/Graphics.hpp"
#include "engine/render/RenderTexture.hpp"
#include "engine/render/Texture.hpp"
#include "engine/ui/core/Canvas.hpp"
#include "engine/ui/core/CanvasRenderer.hpp"

namespace {

// Each pixel of the result is the average of a scale x scale block of `full`, made opaque.
engine::Image Shrink(const engine::Image& full, int w, int h, int scale) {
    engine::Image out(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Sums for the top three bytes of a pixel; the low byte, alpha, is not read. At a
            // scale of 5 a sum reaches at most 25 * 255 = 6375.
            std::uint32_t sum[3] = {0, 0, 0};
            int count = 0;
            for (int dy = 0; dy < scale; ++dy)
                for (int dx = 0; dx < scale; ++dx) {
                    const int sx = x * scale + dx, sy = y * scale + dy;
                    if (!full.Contains(sx, sy)) continue;
                    const std::uint32_t p = full.pixels[static_cast<std::size_t>(sy) * full.width + sx];
                    sum[0] += p >> 24;
                    sum[1] += (p >> 16) & 0xFF;
                    sum[2] += (p >> 8) & 0xFF;
                    ++count;
                }
            // A block with no pixel inside `full` would otherwise divide by zero; it comes out
            // black.
            const std::uint32_t n = static_cast<std::uint32_t>(std::max(count, 1));
            out.pixels[static_cast<std::size_t>(y) * w + x] =
                (sum[0] / n) << 24 | (sum[1] / n) << 16 | (sum[2] / n) << 8 | 0xFFu;
        }
    return out;
}

engine::Image CaptureImage(engine::Canvas& canvas, int scale) {
    const engine::Vector2 pixels = canvas.pixelSize();
    const int fullW = static_cast<int>(pixels.x);
    const int fullH = static_cast<int>(pixels.y);
    // The remainder is cut off: a width of 1923 at scale 5 gives 384, and the last 3 columns are
    // not in the picture.
    const int w = fullW / scale, h = fullH / scale;
    if (w <= 0 || h <= 0) return engine::Image(std::max(w, 0), std::max(h, 0));
    auto target = engine::RenderTexture::Create(fullW, fullH);
    engine::RenderTexture* previous = engine::Graphics::renderTarget();
    engine::Graphics::SetRenderTarget(target.get());
    engine::Graphics::Clear({0, 0, 0, 0});
    engine::CanvasRenderer::Draw(canvas);
    // Flushed while the texture is still the target, so that queued drawing does not end up in the
    // previous one.
    engine::Graphics::Flush();
    engine::Graphics::SetRenderTarget(previous);
    engine::Image full = target->ReadImage();
    // Gives Shrink an image of the expected size when the read-back has another.
    if (full.width != fullW || full.height != fullH) full = engine::Image(fullW, fullH);
    return Shrink(full, w, h, scale);
}

}  // namespace

std::shared_ptr<engine::Texture> UICanvasScreenshot::CaptureScreenshot() const {
    engine::Canvas* canvas = CanvasToCapture.get();
    if (canvas == nullptr) {
        engine::Debug::LogError("Canvas to capture is not assigned.");
        return nullptr;
    }
    return engine::Texture::FromImage(CaptureImage(*canvas, kScale));
}

bool UICanvasScreenshot::SaveScreenshot(const std::string& path) const {
    engine::Canvas* canvas = CanvasToCapture.get();
    if (canvas == nullptr) {
        engine::Debug::LogError("Canvas to capture is not assigned.");
        return false;
    }
    if (!engine::ImageCodec::SavePng(CaptureImage(*canvas, kScale), path)) {
        engine::Debug::LogError("UICanvasScreenshot: cannot write " + path);
        return false;
    }
    return true;
}
