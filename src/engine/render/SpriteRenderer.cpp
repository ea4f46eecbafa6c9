/*
 * Turns a sprite into a textured quad: its corners are laid out around the pivot in local units,
 * mirrored when flipped, and then either measured in world space by bounds() or emitted with
 * texture coordinates by Draw(). Both use the same corner helper, so the reported rectangle
 * follows the drawn picture.
 */
#include "engine/render/SpriteRenderer.hpp"

#include <algorithm>

#include "engine/render/QuadEmitter.hpp"

namespace engine {
namespace {

// Local corners in order bottom-left, top-left, top-right, bottom-right.
void Corners(const Sprite& s, bool flipX, bool flipY, Vector3 out[4]) {
    const Vector2 size = s.worldSize();
    float x0 = -s.pivot.x * size.x, x1 = x0 + size.x;
    float y0 = -s.pivot.y * size.y, y1 = y0 + size.y;
    // Negating both edges mirrors about the pivot, not the centre: with width 2 and pivot 0.25,
    // the edges -0.5 and 1.5 become 0.5 and -1.5. x0 then exceeds x1, which bounds() absorbs with
    // its minima and maxima.
    if (flipX) {
        x0 = -x0;
        x1 = -x1;
    }
    if (flipY) {
        y0 = -y0;
        y1 = -y1;
    }
    out[0] = {x0, y0, 0};
    out[1] = {x0, y1, 0};
    out[2] = {x1, y1, 0};
    out[3] = {x1, y0, 0};
}

}  // namespace

Rect SpriteRenderer::bounds() const {
    if (!sprite) return {};
    Vector3 c[4];
    Corners(*sprite, flipX, flipY, c);
    const Affine& m = transform().localToWorld();
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (auto& p : c) {
        const Vector3 w = m.MultiplyPoint(p);
        x0 = std::min(x0, w.x);
        x1 = std::max(x1, w.x);
        y0 = std::min(y0, w.y);
        y1 = std::max(y1, w.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

void SpriteRenderer::Draw(const CameraView& view) {
    if (!sprite || !sprite->texture || color.a <= 0.0f) return;
    Vector3 c[4];
    Corners(*sprite, flipX, flipY, c);
    const Rect uv = sprite->uvRect();
    const Vector2 uvs[4] = {
        {uv.xMin(), uv.yMin()}, {uv.xMin(), uv.yMax()}, {uv.xMax(), uv.yMax()}, {uv.xMax(), uv.yMin()}};
    DeviceVertex col{};
    ToDeviceColor(color, col);
    const DeviceVertex cols[4] = {col, col, col, col};
    EmitQuad(sprite->texture.get(), transform().localToWorld(), view, c, uvs, cols);
}

}  // namespace engine
