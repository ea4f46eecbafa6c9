/*
 * Creates textures that can be drawn into and copies their pixels back through the device. Both
 * ReadPixels forms build on ReadImage, which returns a zero-filled image of full size when it
 * cannot read.
 */
#include "engine/render/RenderTexture.hpp"

#include "engine/render/Graphics.hpp"

namespace engine {

RenderTexture::RenderTexture(int width, int height) : Texture(width, height, true) {}

std::shared_ptr<RenderTexture> RenderTexture::Create(int width, int height) {
    return std::make_shared<RenderTexture>(width, height);
}

Image RenderTexture::ReadImage() const {
    Image img(width_, height_, 0u);
    RenderDevice* d = RenderDevice::Current();
    if (!d || !d->drawsPixels()) return img;
    const DeviceTexture handle = DeviceHandle();
    if (!handle) return img;
    // Quads still batched for this texture must reach the device before its pixels are read.
    Graphics::Flush();
    d->SetTarget(handle);
    std::vector<std::uint32_t> px;
    if (d->ReadPixels(0, 0, width_, height_, px)) img.pixels = std::move(px);
    // SetTarget was called on the device directly, so Graphics has to put its own target back.
    Graphics::RestoreDeviceState();
    return img;
}

std::shared_ptr<Texture> RenderTexture::ReadPixels() const {
    return Texture::FromImage(ReadImage());
}

// Reads the whole texture back even for a small rectangle.
void RenderTexture::ReadPixels(Texture& destination, RectInt r, int dstX, int dstY) const {
    auto copy = ReadPixels();
    destination.CopyPixels(*copy, r, dstX, dstY);
    destination.Apply();
}

}  // namespace engine
