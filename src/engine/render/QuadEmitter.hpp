#pragma once
// Shared by the scene renderers: places a quad given in an object's local space on the camera's
// target and hands it to Graphics, skipping quads that fall wholly outside the target.
//
// Corners are snapped to whole pixels. A sprite drawn at its own pixel size then covers exactly
// its size in pixels wherever it stands (no seams, no shimmer), and the software back end can copy
// it unscaled instead of resampling it, which is many times faster.

#include <cmath>

#include "engine/core/Math.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/Graphics.hpp"
#include "engine/render/Renderer.hpp"

namespace engine {

// `local` and `uv` in order around the quad; `uv` in engine texture coordinates (v up). The
// colours are already in device form (r, g, b, a of each vertex's DeviceVertex are used).
inline void EmitQuad(const Texture* texture, const Affine& m, const CameraView& view, const Vector3 local[4],
                     const Vector2 uv[4], const DeviceVertex colors[4]) {
    DeviceVertex q[4];
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (int i = 0; i < 4; ++i) {
        const Vector3 p = local[i];
        const float wx = m.m[0][0] * p.x + m.m[0][1] * p.y + m.m[0][2] * p.z + m.m[0][3];
        const float wy = m.m[1][0] * p.x + m.m[1][1] * p.y + m.m[1][2] * p.z + m.m[1][3];
        q[i] = colors[i];
        q[i].x = Mathf::NearestWhole(view.ToTargetX(wx));
        q[i].y = Mathf::NearestWhole(view.ToTargetY(wy));
        q[i].u = uv[i].x;
        q[i].v = 1.0f - uv[i].y;
        x0 = q[i].x < x0 ? q[i].x : x0;
        x1 = q[i].x > x1 ? q[i].x : x1;
        y0 = q[i].y < y0 ? q[i].y : y0;
        y1 = q[i].y > y1 ? q[i].y : y1;
    }
    if (!view.Overlaps(x0, y0, x1, y1)) return;
    // An axis-aligned quad goes to the device as top-left, top-right, bottom-right, bottom-left:
    // the software back end recognises that order as a plain rectangle copy.
    int slot[4] = {-1, -1, -1, -1};
    bool aligned = x1 > x0 && y1 > y0;
    for (int i = 0; i < 4 && aligned; ++i) {
        const bool left = q[i].x == x0, right = q[i].x == x1, top = q[i].y == y0, bottom = q[i].y == y1;
        const int k = (left && top)       ? 0
                      : (right && top)    ? 1
                      : (right && bottom) ? 2
                      : (left && bottom)  ? 3
                                          : -1;
        if (k < 0 || slot[k] >= 0)
            aligned = false;
        else
            slot[k] = i;
    }
    if (aligned) {
        const DeviceVertex ordered[4] = {q[slot[0]], q[slot[1]], q[slot[2]], q[slot[3]]};
        Graphics::DrawDeviceQuad(texture, ordered);
        return;
    }
    Graphics::DrawDeviceQuad(texture, q);
}

}  // namespace engine
