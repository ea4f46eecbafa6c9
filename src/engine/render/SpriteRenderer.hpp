#pragma once
// Draws a sprite at its object: the sprite's pivot at the object's position, one world unit per
// `pixelsPerUnit` texture pixels, scaled and rotated with the object. `color` multiplies the
// texture (alpha included); flipX / flipY mirror the picture about the pivot.

#include <memory>

#include "engine/render/Renderer.hpp"
#include "engine/render/Sprite.hpp"

namespace engine {

class SpriteRenderer : public Renderer {
public:
    std::shared_ptr<Sprite> sprite;
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;

    // The sprite's rectangle in world space (axis-aligned bounds of its corners); zero without a
    // sprite.
    Rect bounds() const;

    void Draw(const CameraView& view) override;
};

}  // namespace engine
