#pragma once
// A texture the device draws into: a camera's target, or the target of Graphics::SetRenderTarget.
// It can be drawn like any texture. Its contents live on the device only: ReadPixels copies them
// back into a CPU texture or image (a device that draws no pixels gives transparent black).
// When the device changes, the contents are lost (the texture starts empty again).

#include <memory>

#include "engine/render/Texture.hpp"

namespace engine {

class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height);
    static std::shared_ptr<RenderTexture> Create(int width, int height);

    // The contents as a file-order image (top row first).
    Image ReadImage() const;
    // The contents as a new CPU texture.
    std::shared_ptr<Texture> ReadPixels() const;
    // Copies `sourceRect` (bottom-left coordinates of this texture) into `destination` at
    // (dstX, dstY), then applies `destination`.
    void ReadPixels(Texture& destination, RectInt sourceRect, int dstX, int dstY) const;
};

}  // namespace engine
