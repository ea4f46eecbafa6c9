#pragma once
// Immediate drawing: everything on screen goes through here. Scene renderers (through the render
// pipeline) and the UI add triangles; consecutive draws with the same texture and clip are batched
// into one device call, and the order of calls is the order on screen (later on top). Quads that
// are plain rectangles of texels go as rectangle copies instead (DrawDeviceQuad).
//
// Vertex positions are pixels of the current target with the origin at the TOP-left, y down.
// Texture coordinates are the engine's: (0,0) bottom-left of the texture (see Texture.hpp).
// Colours multiply the texture; blending is "source over" with straight alpha.
//
// Drawing happens inside the frame's Render phase (cameras, then overlays); outside it, calls still
// draw into the current target, which the next frame's cameras may clear. With no render device
// every call does nothing.

#include <cstdint>
#include <memory>

#include "engine/core/Math.hpp"
#include "engine/platform/RenderDevice.hpp"
#include "engine/render/Vectors.hpp"

namespace engine {

class Texture;
class RenderTexture;

struct Vertex {
    Vector2 position;
    Color color;
    Vector2 uv;
};

class Graphics {
public:
    // Triangles: `indices` index into `vertices` (three per triangle). A null texture draws
    // untextured (white times the vertex colour).
    static void DrawGeometry(const Texture* texture, const Vertex* vertices, int vertexCount,
                             const int* indices, int indexCount);
    // An axis-aligned rectangle (top-left origin) with the texture's `uvRect` on it (engine
    // coordinates: uvRect.y is the bottom edge of the part shown).
    static void DrawQuad(const Texture* texture, Rect screenRect, Rect uvRect, Color color);
    static void DrawQuad(const Texture* texture, Rect screenRect, Color color) {
        DrawQuad(texture, screenRect, Rect(0, 0, 1, 1), color);
    }
    // A plain rectangle (top-left origin) filled by the device: the pixels whose centres lie inside
    // it, within the clip. An opaque colour overwrites, a translucent one blends, a fully transparent
    // one draws nothing. It lands in call order with the triangles around it (the pending batch is
    // sent first). Much cheaper than the same quad as triangles on the software renderer.
    static void FillRect(Rect screenRect, Color color);

    // Clipping: each push intersects with the current clip; pop restores the previous one. The
    // clip stack belongs to the current target and is emptied when the target changes.
    static void PushClipRect(RectInt rect);
    static void PopClipRect();
    // The current clip (the whole target when nothing is pushed).
    static RectInt clipRect();

    // Pixel size of the current target.
    static Vector2Int TargetSize();
    // A 1x1 white texture (what a null texture draws with).
    static const Texture* WhiteTexture();
    static std::shared_ptr<Texture> WhiteTextureShared();

    // ---- Targets ----
    // Draws into `target` from now on (null: the screen). Flushes, and empties the clip stack.
    static void SetRenderTarget(RenderTexture* target);
    static RenderTexture* renderTarget();
    // Fills the whole current target.
    static void Clear(Color color);
    // Sends the pending batch to the device.
    static void Flush();

    // ---- For engine renderers ----
    // Device-space triangles (positions as above, device texture coordinates: v down from the top).
    static void DrawDeviceGeometry(const Texture* texture, const DeviceVertex* vertices, int vertexCount,
                                   const int* indices, int indexCount);
    // One quad of four device vertices in order around it. A quad of one colour given top-left,
    // top-right, bottom-right, bottom-left on whole pixels that shows whole texels of a texture
    // (possibly mirrored) goes to the device as a rectangle copy, batched with the copies next to
    // it from the same texture; it is drawn without blending when the texture and the colour are
    // opaque. The picture is the same as with triangles. (DrawGeometry does the same for pairs of
    // triangles that make such quads; a very large quad between pixels is copied too, see
    // Graphics.cpp.)
    static void DrawDeviceQuad(const Texture* texture, const DeviceVertex quad[4]);
    // Rectangle copies on (the default) or off: off, every quad is drawn as triangles (to compare
    // the two pictures, and to measure what the copies save).
    static void SetRectangleCopies(bool enabled);
    static bool rectangleCopies();
    // Called at the start of each frame's drawing: screen target, no clip, counters reset.
    static void BeginFrame();
    // Re-applies the current target and clip to the device (after something else changed them).
    static void RestoreDeviceState();

    // Counters since BeginFrame.
    static int batchCount();
    static std::uint64_t vertexCount();
    static int fillCount();
    // Quads drawn as rectangle copies.
    static int copyCount();
};

// Colour to the device's 8-bit channels.
inline void ToDeviceColor(Color c, DeviceVertex& v) {
    auto ch = [](float x) {
        return static_cast<std::uint8_t>(x <= 0.0f ? 0.0f : x >= 1.0f ? 255.0f : x * 255.0f + 0.5f);
    };
    v.r = ch(c.r);
    v.g = ch(c.g);
    v.b = ch(c.b);
    v.a = ch(c.a);
}

}  // namespace engine
